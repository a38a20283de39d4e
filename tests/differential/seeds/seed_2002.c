// Options:   --seed 2002 --no-unions --no-bitfields --no-packed-struct --no-longlong --no-math64 --no-argc --concise --max-funcs 5 --max-block-depth 3 -o /work/wt-verify/build/tests/differential/hunt/seed_2002.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed chain of integer and pointer expressions over the globals and reduces the results
// to one CRC, so two builds of the program can be compared by their output. main prepares the CRC
// table, calls func_1 once, then hashes the integer globals. func_1 enters func_2, which calls
// func_9, which nests a func_31 call inside the arguments of func_27. Besides arguments and return
// values, the functions share state through globals, changed mostly by assignments buried in
// larger expressions. There is no input, so these side effects and their order decide the
// checksum.
static long __undefined;



static int32_t g_4 = 0x66FE7D8A;
static int8_t g_25 = 9;
static int32_t g_39 = 0;
// Only element [7][2][1] is ever written, by func_9; the other elements keep these initial values.
static int16_t g_40[10][9][2] = {{{0x4F00,9},{0x5465,1},{9,0},{0x38B4,0},{9,1},{0x5465,9},{0x4F00,0x55B9},{0,5},{0x5465,0x5465}},{{5,0},{0x55B9,0x4F00},{9,0x5465},{1,9},{0,0x38B4},{0,9},{1,0x5465},{9,0x4F00},{0x55B9,0}},{{5,0x5465},{0x5465,5},{0,0x55B9},{0x4F00,9},{0x5465,1},{0x38B4,5},{1,5},{0x38B4,0x49E8},{0x25A5,0x38B4}},{{(-1),0},{5,1},{0x25A5,0x25A5},{1,5},{0,(-1)},{0x38B4,0x25A5},{0x49E8,0x38B4},{5,1},{5,0x38B4}},{{0x49E8,0x25A5},{0x38B4,(-1)},{0,5},{1,0x25A5},{0x25A5,1},{5,0},{(-1),0x38B4},{0x25A5,0x49E8},{0x38B4,5}},{{1,5},{0x38B4,0x49E8},{0x25A5,0x38B4},{(-1),0},{5,1},{0x25A5,0x25A5},{1,5},{0,(-1)},{0x38B4,0x25A5}},{{0x49E8,0x38B4},{5,1},{5,0x38B4},{0x49E8,0x25A5},{0x38B4,(-1)},{0,5},{1,0x25A5},{0x25A5,1},{5,0}},{{(-1),0x38B4},{0x25A5,0x49E8},{0x38B4,5},{1,5},{0x38B4,0x49E8},{0x25A5,0x38B4},{(-1),0},{5,1},{0x25A5,0x25A5}},{{1,5},{0,(-1)},{0x38B4,0x25A5},{0x49E8,0x38B4},{5,1},{5,0x38B4},{0x49E8,0x25A5},{0x38B4,(-1)},{0,5}},{{1,0x25A5},{0x25A5,1},{5,0},{(-1),0x38B4},{0x25A5,0x49E8},{0x38B4,5},{1,5},{0x38B4,0x49E8},{0x25A5,0x38B4}}};
static const int32_t g_44 = 0x9515B845;
static const int32_t g_46 = (-1);
// Starts at g_46, but func_9 redirects it to its own local l_37 before func_31 reads through it,
// so that read depends on func_9 still being active.
static const int32_t *g_45 = &g_46;
static uint16_t g_70 = 0U;
// Only [0][0] is assigned. Like g_45 it is left out of the checksum, since addresses may differ
// between builds.
static int32_t *g_73[4][7] = {{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}};
static uint8_t g_75 = 0xC8;
static int16_t g_78 = (-1);
static int32_t g_80 = 0x62AEAA53;



static int32_t  func_1(void);
static int32_t  func_2(uint16_t  p_3);
static uint8_t  func_9(int16_t  p_10, uint32_t  p_11, int32_t  p_12, int16_t  p_13, const int8_t  p_14);
static int32_t * func_27(const int32_t  p_28, int32_t * p_29, int32_t * p_30);
static int32_t * func_31(int32_t  p_32, int8_t  p_33, int32_t  p_34);




// func_2 returns the low 16 bits of g_4, so g_80 becomes 0x62AEAA53 | 0x7D8A = 0x62AEFFDB. The
// second statement then stores g_80 back unchanged and compares &g_75 with itself; the result 0
// leaves g_4 as it was. Its lasting effect is g_75 |= g_40[7][2][1], reached because the left side
// of && is 1 >= 0. With the -10 stored by func_9, 0xC8 becomes 0xFE.
static int32_t  func_1(void)
{ 
    int32_t *l_79 = &g_80;
    uint8_t *l_81 = &g_75;
    uint8_t **l_82 = &l_81;
    uint8_t *l_88[1][10][8] = {{{&g_75,&g_75,&g_75,&g_75,&g_75,&g_75,(void*)0,&g_75},{&g_75,&g_75,(void*)0,&g_75,&g_75,&g_75,&g_75,&g_75},{&g_75,&g_75,&g_75,&g_75,&g_75,&g_75,&g_75,&g_75},{&g_75,&g_75,&g_75,&g_75,(void*)0,&g_75,(void*)0,&g_75},{(void*)0,(void*)0,&g_75,&g_75,&g_75,&g_75,&g_75,(void*)0},{(void*)0,&g_75,(void*)0,&g_75,&g_75,(void*)0,&g_75,(void*)0},{&g_75,&g_75,(void*)0,&g_75,(void*)0,&g_75,&g_75,&g_75},{&g_75,&g_75,(void*)0,(void*)0,&g_75,&g_75,&g_75,&g_75},{&g_75,&g_75,&g_75,&g_75,&g_75,(void*)0,(void*)0,&g_75},{&g_75,&g_75,&g_75,&g_75,(void*)0,&g_75,(void*)0,&g_75}}};
    int32_t *l_89 = (void*)0;
    int32_t *l_90 = &g_4;
    int i, j, k;
    (*l_79) |= func_2(g_4);
    (*l_90) ^= (((*l_82) = l_81) != (((*l_79) = (((((*l_79) != (((safe_lshift_func_int16_t_s_u(0x973A, (*l_79))) | g_40[8][7][1]) , g_39)) >= (safe_div_func_uint32_t_u_u(g_40[3][5][1], (~(*l_79))))) && (g_75 |= g_40[7][2][1])) , (*l_79))) , &g_75));
    return (*l_79);
}



// The return value is just the argument; the real work is the side effects of the single
// expression, including the call to func_9.
static int32_t  func_2(uint16_t  p_3)
{ 
    uint16_t l_17 = 0x44C3;
    int32_t *l_24 = (void*)0;
    uint32_t l_26 = 1U;
    uint8_t *l_74[5][1][2] = {{{&g_75,&g_75}},{{&g_75,&g_75}},{{&g_75,&g_75}},{{&g_75,&g_75}},{{&g_75,&g_75}}};
    int32_t l_76 = 0xF57287C4;
    uint32_t l_77 = 9U;
    int i, j, k;
    // The first argument of func_9 works out as 0, because 0x7D8A < 1 is false, yet computing it
    // sets g_25 to 0x7D8B cut to 8 bits, -117. func_9 returns that 0, so the sum is g_4, the !=
    // gives 1, and the shift by g_46 (-1) leaves 1 because the safe wrapper returns the left
    // operand for a negative count. Then 1 ^ 6 = 7, 7 ^ 0xC8 = 0xCF, and 0xCF <= 9 is false, so
    // g_78 becomes 0.
    g_78 &= (((l_76 = ((safe_lshift_func_int8_t_s_s((0x759951EA != (safe_add_func_int32_t_s_s(g_4, (func_9((g_4 && ((p_3 | p_3) < ((safe_mod_func_uint16_t_u_u(l_17, l_17)) != (g_4 , ((safe_rshift_func_int16_t_s_s((l_26 = (((g_25 = (((((((((((safe_rshift_func_int8_t_s_s((((safe_mod_func_int8_t_s_s((g_4 == 0x1D), g_4)) , g_4) , l_17), 6)) , 0x4481) && 0xCBBB) & g_4) || l_17) & l_17) <= l_17) <= 0x05ABA9A9) != 8) != g_4) | p_3)) | g_4) >= g_4)), 14)) , (-1)))))), p_3, l_17, p_3, g_4) & g_46)))), g_46)) ^ 6U)) ^ g_75) <= l_77);
    return p_3;
}



static uint8_t  func_9(int16_t  p_10, uint32_t  p_11, int32_t  p_12, int16_t  p_13, const int8_t  p_14)
{ 
    int32_t l_37 = (-10);
    int32_t *l_38[3];
    const int32_t **l_41 = (void*)0;
    const int32_t *l_43[9][10] = {{&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44},{&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44},{&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44},{&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44},{&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44},{&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44},{&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44},{&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44},{&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44,&g_44}};
    const int32_t **l_42[7][4][5] = {{{&l_43[2][9],&l_43[2][7],&l_43[1][2],&l_43[1][2],&l_43[1][2]},{&l_43[7][4],&l_43[5][4],&l_43[7][4],&l_43[1][2],&l_43[1][2]},{&l_43[1][2],&l_43[2][8],&l_43[1][2],&l_43[2][8],&l_43[1][2]},{&l_43[7][4],&l_43[1][2],&l_43[5][4],&l_43[6][1],&l_43[5][4]}},{{&l_43[2][9],&l_43[2][9],&l_43[1][2],&l_43[1][2],(void*)0},{&l_43[1][2],&l_43[7][4],&l_43[7][4],&l_43[1][2],&l_43[5][4]},{&l_43[2][8],&l_43[1][2],&l_43[1][2],&l_43[1][2],&l_43[1][2]},{&l_43[5][4],&l_43[7][4],&l_43[1][2],&l_43[1][2],&l_43[5][4]}},{{&l_43[1][2],(void*)0,&l_43[1][2],&l_43[1][2],&l_43[2][9]},{&l_43[1][2],&l_43[7][4],&l_43[5][4],&l_43[7][4],&l_43[1][2]},{&l_43[1][2],&l_43[2][7],(void*)0,&l_43[1][2],(void*)0},{(void*)0,(void*)0,&l_43[5][4],&l_43[1][2],&l_43[1][2]}},{{&l_43[2][7],&l_43[1][2],&l_43[1][2],&l_43[2][7],(void*)0},{&l_43[7][4],&l_43[1][2],&l_43[1][2],&l_43[1][2],&l_43[1][2]},{(void*)0,&l_43[1][2],&l_43[1][2],&l_43[2][9],&l_43[2][9]},{&l_43[6][1],(void*)0,&l_43[6][1],&l_43[1][2],&l_43[5][4]}},{{&l_43[1][2],&l_43[2][7],&l_43[2][9],&l_43[2][7],&l_43[1][2]},{&l_43[6][1],&l_43[7][4],(void*)0,&l_43[1][2],(void*)0},{(void*)0,(void*)0,&l_43[2][9],&l_43[1][2],&l_43[2][8]},{&l_43[7][4],&l_43[6][1],&l_43[6][1],&l_43[7][4],(void*)0}},{{&l_43[2][7],&l_43[1][2],&l_43[1][2],&l_43[1][2],&l_43[1][2]},{(void*)0,&l_43[6][1],&l_43[1][2],&l_43[5][4],&l_43[5][4]},{&l_43[1][2],(void*)0,&l_43[1][2],&l_43[1][2],&l_43[2][9]},{&l_43[1][2],&l_43[7][4],&l_43[5][4],&l_43[7][4],&l_43[1][2]}},{{&l_43[1][2],&l_43[2][7],(void*)0,&l_43[1][2],(void*)0},{(void*)0,(void*)0,&l_43[5][4],&l_43[1][2],&l_43[1][2]},{&l_43[2][7],&l_43[1][2],&l_43[1][2],&l_43[2][7],(void*)0},{&l_43[7][4],&l_43[1][2],&l_43[1][2],&l_43[1][2],&l_43[1][2]}}};
    uint32_t l_55 = 0xA63A6774;
    int32_t *l_72 = &l_37;
    int i, j, k;
    for (i = 0; i < 3; i++)
        l_38[i] = &g_39;
    // The arguments are evaluated before func_31 starts, so it already sees g_39 and g_40[7][2][1]
    // at -10 and g_45 pointing at l_37. The long first argument reduces to 1, while p_13 (0x7D8A)
    // arrives as -118 in the 8-bit p_33 and as 32138 in p_34. func_27 ignores its parameters, so
    // g_73[0][0] receives &g_4.
    g_73[0][0] = func_27(p_13, func_31((((((safe_rshift_func_uint8_t_u_s((((((((g_40[7][2][1] = (g_39 |= l_37)) < g_4) < (((((g_45 = &l_37) == ((((((0x7B57 > ((safe_div_func_int8_t_s_s(((safe_mul_func_uint8_t_u_u(g_25, ((p_12 < p_11) > (safe_lshift_func_int8_t_s_u(0, g_4))))) , g_4), g_46)) != 0U)) & 65533U) & g_44) , p_13) > g_4) , &g_46)) & g_44) , (-2)) , g_4)) || l_55) ^ p_13) , 6) & (-1)), 1)) , p_10) || 4) != 0U) <= g_4), p_13, p_13), l_72);
    return p_10;
}



static int32_t * func_27(const int32_t  p_28, int32_t * p_29, int32_t * p_30)
{ 
    return &g_4;
}



static int32_t * func_31(int32_t  p_32, int8_t  p_33, int32_t  p_34)
{ 
    int32_t *l_56 = (void*)0;
    int32_t *l_57[4][5] = {{&g_4,(void*)0,&g_4,&g_4,(void*)0},{&g_4,&g_4,&g_4,&g_4,&g_4},{(void*)0,(void*)0,&g_39,(void*)0,(void*)0},{&g_4,&g_4,&g_4,&g_4,&g_4}};
    int32_t l_58 = 8;
    uint16_t *l_69 = &g_70;
    int8_t *l_71 = &g_25;
    int i, j;
    l_58 = ((p_34 != (-4)) , 1);
    // The nonzero 0xA8 short-circuits the ||, so the multiplication never runs; 1 == 0x7C28 is
    // false and g_70 becomes 0. The division is then 0 / 9, g_25 becomes 1 + 0 = 1, replacing the
    // value from func_2, and 1 > 32138 is false. Finally *g_45 is -10, and -10 > 0 is false, so
    // g_39 returns to 0.
    g_39 = ((p_34 & g_46) , ((*g_45) > (((*l_71) = (safe_add_func_uint16_t_u_u(1U, (safe_div_func_int16_t_s_s(((((p_33 ^ g_4) , ((*l_69) = ((4294967295U & (0xA8 || (safe_mul_func_int16_t_s_s(((safe_sub_func_uint32_t_u_u(p_33, p_33)) | 0x458F42BE), g_40[7][2][1])))) == 0x7C28))) & p_33) > p_32), g_40[1][5][1]))))) > p_34)));
    return &g_4;
}





int main (void)
{
    int i, j, k;
    int print_hash_value = 0;
    platform_main_begin();
    // The lookup table must exist before the first transparent_crc call.
    crc32_gentab();
    func_1();
    // The CRC accumulates across calls, so reordering, adding or dropping one changes the final
    // value.
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_25, "g_25", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    for (i = 0; i < 10; i++)
    {
        for (j = 0; j < 9; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_40[i][j][k], "g_40[i][j][k]", print_hash_value);
                // Printed only when per-variable output is on, to tell apart elements that share
                // the same label.
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_70, "g_70", print_hash_value);
    transparent_crc(g_75, "g_75", print_hash_value);
    transparent_crc(g_78, "g_78", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    // The final XOR inverts the accumulated CRC, the usual last step of CRC-32, before it is
    // reported.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
