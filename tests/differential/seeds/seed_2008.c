// Options:   --seed 2008 --no-unions --no-bitfields --no-packed-struct --no-longlong --no-math64 --no-argc --concise --max-funcs 5 --max-block-depth 3 -o /work/wt-verify/build/tests/differential/hunt/seed_2008.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;



static const uint32_t g_8 = 5U;
static int32_t g_22 = 0;
static uint8_t g_23 = 0xDF;
// All bits are set, so the first &= in func_6 stores the mask itself.
static uint32_t g_27 = 4294967295U;
static uint16_t g_50 = 0x510A;
static uint32_t g_56 = 0xB27067D5;
// func_33 indexes this as [p_35][g_56 + 2] with both counters stopping at 4, so these 5 x 7 bounds
// and those loop limits must change together.
static uint8_t g_62[5][7] = {{0xEF,0x95,1U,1U,0x95,0xEF,1U},{0x8E,0xBC,0xB7,0x8E,0x95,4U,0xBC},{255U,0x14,0xEF,0xD4,0xEF,0x14,255U},{0x14,0xBC,1U,0xEF,255U,0x14,0xEF},{0x8E,0x95,4U,0xBC,0xBC,4U,0x95}};
static int16_t g_94 = 0;
static int32_t * volatile g_107 = (void*)0;
static int32_t * volatile g_108 = (void*)0;
static int32_t g_110 = 0;
// func_33 XORs 0 or 1 through this pointer, so one such step can flip just the lowest bit of
// g_110.
static int32_t * volatile g_109 = &g_110;
static int32_t *g_115[2] = {&g_110,&g_110};
static int32_t **g_114[9] = {(void*)0,&g_115[0],(void*)0,&g_115[0],(void*)0,&g_115[0],(void*)0,&g_115[0],(void*)0};
static int32_t *** volatile g_113 = &g_114[8];
static int16_t g_120[5] = {0xF0AA,0xF0AA,0xF0AA,0xF0AA,0xF0AA};
static int16_t g_122 = 0xF99D;
static int32_t * volatile g_129 = &g_110;
static uint8_t g_159[6] = {0U,0U,0U,0U,0U,0U};
static uint32_t g_174[2] = {4294967295U,4294967295U};
static int32_t *** volatile g_176 = &g_114[0];
static int32_t ** volatile g_199 = &g_115[0];
static int8_t g_221 = 1;
static int8_t g_225 = 0;
static int32_t * volatile * volatile *g_226 = (void*)0;
static int32_t g_230 = (-1);



static int32_t  func_1(void);
static uint16_t  func_6(const uint32_t  p_7);
static int16_t  func_11(int32_t  p_12);
static int32_t * func_33(uint32_t * p_34, uint32_t  p_35, int8_t  p_36);
static uint32_t * func_37(uint32_t  p_38, int32_t  p_39, int8_t  p_40, uint32_t  p_41, uint32_t * p_42);




// Combines g_230 with func_6's result less 1. func_6(5) gives 0x2E3F, the shift by 0 keeps it, and
// subtracting l_219 & l_219 = 1 leaves 0x2E3E; -1 ^ 0x2E3E is -11839, which is stored and
// returned.
static int32_t  func_1(void)
{ 
    int16_t *l_215 = &g_120[3];
    int32_t l_219 = 1;
    // g_8 is 5, so the first || in the assignment below stops at its left side: the stores to
    // g_221, g_225 and g_120[3] on its right are not made, and those globals keep their initial
    // values.
    int8_t *l_220 = &g_221;
    int8_t *l_224[9] = {(void*)0,&g_225,&g_225,(void*)0,&g_225,&g_225,(void*)0,&g_225,&g_225};
    uint8_t *l_228 = &g_159[2];
    uint8_t * const *l_227 = &l_228;
    int32_t *l_229 = &g_230;
    int i;
    (*l_229) ^= (safe_sub_func_int32_t_s_s((safe_lshift_func_uint16_t_u_s(func_6(g_8), 0)), (((g_8 || (((safe_add_func_uint16_t_u_u(((((((void*)0 != l_215) || 0x87E2) || ((*l_215) = ((((((g_225 = ((safe_mul_func_int8_t_s_s(g_122, ((*l_220) = (safe_unary_minus_func_uint8_t_u(l_219))))) > ((l_219 ^ g_120[3]) || 0))) , (void*)0) == g_226) , l_227) != (void*)0) > g_8))) || g_159[0]) || l_219), l_219)) >= g_8) <= 0x1920)) , l_219) & l_219)));
    return (*l_229);
}



// The value comes from what func_11 leaves in g_22, not from what it returns: the comma after the
// call drops that result. With g_22 at 0xDA6C2E3A, 5 ^ g_22 is 0xDA6C2E3F, and the uint16_t return
// type keeps 0x2E3F.
static uint16_t  func_6(const uint32_t  p_7)
{ 
    int32_t *l_21 = &g_22;
    uint8_t *l_24[4][7][2] = {{{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}},{{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}},{{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}},{{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}}};
    int32_t l_25[3];
    // With p_7 = 5 the mask for g_27 is 0: 0x71 <= 5 is 0, 0 & 5 is 0, and 5 < 0 is 0. The & does
    // not short-circuit, so the division on its right is still evaluated, with its stores of 5 to
    // g_22 and g_23. Then 0 <= 5 is 1, and 1 >= l_28 is 0, the argument passed to func_11.
    uint32_t *l_26 = &g_27;
    int32_t l_28 = 0x7BF748BB;
    int i, j, k;
    // The &= below reads l_25[1], so the array has to be filled first; 7 & 5 leaves 5 there.
    for (i = 0; i < 3; i++)
        l_25[i] = 7;
    (*l_21) = (safe_add_func_int32_t_s_s((g_8 ^ ((func_11(((((*l_26) &= ((p_7 < ((0x71 <= p_7) & p_7)) & (safe_div_func_uint16_t_u_u(((safe_add_func_int8_t_s_s(g_8, p_7)) , (safe_lshift_func_int8_t_s_u(((safe_mod_func_int32_t_s_s(((*l_21) = g_8), ((l_25[1] &= (g_23 = p_7)) , p_7))) != p_7), g_8))), 0x08BB)))) <= g_8) >= l_28)) ^ g_122) , (*l_21))), 0));
    return (*l_21);
}



// Hands its argument back unchanged; callers feel it through g_22 and g_27, which it overwrites.
static int16_t  func_11(int32_t  p_12)
{ 
    int32_t *l_29 = &g_22;
    int8_t l_30 = 8;
    uint8_t *l_46[7][9] = {{&g_23,&g_23,&g_23,&g_23,(void*)0,&g_23,&g_23,&g_23,(void*)0},{&g_23,&g_23,&g_23,&g_23,&g_23,&g_23,&g_23,(void*)0,&g_23},{&g_23,(void*)0,&g_23,&g_23,&g_23,&g_23,(void*)0,&g_23,&g_23},{(void*)0,&g_23,&g_23,&g_23,&g_23,(void*)0,(void*)0,&g_23,&g_23},{&g_23,(void*)0,&g_23,&g_23,(void*)0,&g_23,&g_23,&g_23,&g_23},{&g_23,(void*)0,&g_23,(void*)0,&g_23,(void*)0,&g_23,&g_23,&g_23},{&g_23,&g_23,(void*)0,&g_23,&g_23,(void*)0,&g_23,&g_23,(void*)0}};
    int8_t l_53 = 0x04;
    uint32_t l_210 = 4294967289U;
    uint16_t l_211 = 1U;
    int i, j;
    (*l_29) = 0xDA6C2E3A;
    l_30 = g_27;
    // The condition is tested before the first pass: 0 > 34 is false, so the body is skipped and
    // what lasts is g_27 = 0. Changing this test would let in the body's writes, such as those to
    // g_50 and g_56, which main hashes.
    for (g_27 = 0; (g_27 > 34); g_27 = safe_add_func_uint16_t_u_u(g_27, 9))
    { 
        int32_t l_43 = 0;
        uint8_t *l_47[10] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
        uint8_t **l_48 = &l_47[6];
        uint16_t *l_49 = &g_50;
        uint32_t *l_55 = &g_56;
        int8_t *l_207 = &l_53;
        int32_t l_212 = 0x57C5A96F;
        int i;
        (*g_199) = func_33(func_37(l_43, (*l_29), ((safe_div_func_int32_t_s_s(((l_46[1][4] == ((*l_48) = l_47[1])) | ((*l_49) = ((void*)0 != &g_23))), (safe_rshift_func_uint16_t_u_u(l_53, 4)))) ^ (!7U)), (++(*l_55)), &g_27), (*l_29), g_22);
        l_212 &= (safe_lshift_func_int16_t_s_u(((((safe_unary_minus_func_int8_t_s((-8))) & p_12) > ((*l_49) = 0xEA41)) , (safe_sub_func_uint8_t_u_u(((g_159[0] | ((l_210 = (safe_mul_func_uint32_t_u_u(p_12, (((*l_207) &= (g_27 <= 0x07CA)) == ((g_23 > ((*l_29) = (safe_div_func_int16_t_s_s(g_27, g_159[2])))) <= g_8))))) & 0xB7D5)) ^ l_211), g_27))), 1));
    }
    return p_12;
}



// The result is p_34 itself; the work lies in side effects on g_22, g_50, g_56 and g_94, on g_110
// through g_109, and on a g_114 slot through g_113.
static int32_t * func_33(uint32_t * p_34, uint32_t  p_35, int8_t  p_36)
{ 
    // Stays 65535. In the inner loop the assignment to g_94 yields an int16_t, at most 32767, so
    // its >= l_67 test gives 0 and the &= clears g_22.
    uint16_t l_67 = 65535U;
    int32_t l_78 = 1;
    int32_t *l_112 = &l_78;
    int32_t **l_111 = &l_112;
    int32_t **l_175 = &g_115[1];
    // p_35 is reused as the counter, so the caller's value is overwritten before it is read.
    for (p_35 = 0; (p_35 <= 4); p_35 += 1)
    { 
        uint32_t l_75 = 0x2FE07384;
        int32_t *l_79 = &g_22;
        const uint8_t *l_84 = &g_23;
        const uint8_t **l_83 = &l_84;
        int32_t l_155 = 0x6F35BB46;
        (*l_79) |= (safe_lshift_func_uint8_t_u_u((((void*)0 == &g_62[2][6]) != (safe_mod_func_int8_t_s_s((l_67 < (l_78 &= ((!((0U > (safe_div_func_uint8_t_u_u(((0x8CD8 && (safe_mod_func_int16_t_s_s(g_56, p_36))) > ((safe_sub_func_int32_t_s_s(l_75, (safe_lshift_func_int8_t_s_u(g_56, 1)))) , 0x475A)), 251U))) >= p_35)) , p_35))), g_56))), 1));
        // p_36 does not change here, so a nonzero value skips the inner loop on each of the five
        // passes and leaves g_50, g_56, g_94, g_110 and g_114 as they were.
        if (p_36)
            continue;
        // The counter is a global: it restarts at 0 on each outer pass and ends at 5. g_56 + 2
        // runs from 2 to 6, the last column of g_62.
        for (g_56 = 0; (g_56 <= 4); g_56 += 1)
        { 
            uint16_t *l_80 = &g_50;
            int16_t *l_93[4];
            uint32_t l_106 = 0xE1143771;
            int i, j;
            for (i = 0; i < 4; i++)
                l_93[i] = &g_94;
            (*l_79) &= ((g_94 = ((((void*)0 == &g_62[p_35][p_35]) ^ ((*l_80) = g_62[p_35][(g_56 + 2)])) , (safe_add_func_uint32_t_u_u(((void*)0 != l_83), (safe_mul_func_uint32_t_u_u((*p_34), ((((safe_rshift_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((safe_div_func_uint8_t_u_u((l_67 != (((-1) == 0x56B7) ^ p_35)), g_8)), 0x19FD)), 14)) , l_78) | (-7)) < g_62[3][3]))))))) >= l_67);
            (*g_109) ^= ((p_35 > ((safe_div_func_uint16_t_u_u(((*l_80) = (((~(g_62[p_35][p_35] < g_62[p_35][p_35])) , (safe_mul_func_uint16_t_u_u(65535U, (safe_lshift_func_uint8_t_u_u((safe_mul_func_uint8_t_u_u((g_62[4][1] , (((safe_rshift_func_int16_t_s_s((l_78 = (*l_79)), 15)) , (0xB333 <= ((l_67 | l_78) >= p_36))) | g_62[p_35][(g_56 + 2)])), p_35)), l_106))))) ^ p_36)), g_62[p_35][(g_56 + 2)])) != g_94)) && 65528U);
            (*g_113) = l_111;
        }
    }
    return p_34;
}



// Passes p_42 straight back, so in func_11's nested call &g_27 becomes func_33's p_34.
static uint32_t * func_37(uint32_t  p_38, int32_t  p_39, int8_t  p_40, uint32_t  p_41, uint32_t * p_42)
{ 
    uint32_t l_59 = 4294967295U;
    int32_t *l_60[9][5] = {{(void*)0,&g_22,&g_22,&g_22,&g_22},{&g_22,(void*)0,&g_22,&g_22,&g_22},{&g_22,&g_22,(void*)0,&g_22,&g_22},{&g_22,&g_22,&g_22,&g_22,&g_22},{&g_22,&g_22,(void*)0,&g_22,&g_22},{&g_22,(void*)0,&g_22,(void*)0,&g_22},{&g_22,&g_22,&g_22,&g_22,&g_22},{&g_22,&g_22,&g_22,&g_22,&g_22},{&g_22,(void*)0,&g_22,&g_22,&g_22}};
    uint16_t l_61 = 65535U;
    int i, j;
    // 4294967295 narrows to 65535 in a uint16_t, the value l_61 already had.
    l_61 = l_59;
    return p_42;
}





int main (void)
{
    int i, j;
    // At 0 the index lines below are not printed.
    int print_hash_value = 0;
    platform_main_begin();
    // The table has to exist before the first transparent_crc call, which computes the CRC from
    // it.
    crc32_gentab();
    // Has to run before the hashing: it leaves g_22 = 0xDA6C2E3F, g_23 = 5, g_27 = 0 and g_230 =
    // -11839, and the other hashed globals at their initial values. The return value is dropped,
    // but g_230 carries the same number.
    func_1();
    // A CRC depends on order, so moving, adding or removing a call changes the final value.
    // Pointer globals are not hashed; addresses can differ between builds.
    transparent_crc(g_8, "g_8", print_hash_value);
    transparent_crc(g_22, "g_22", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_50, "g_50", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 7; j++)
        {
            transparent_crc(g_62[i][j], "g_62[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_94, "g_94", print_hash_value);
    transparent_crc(g_110, "g_110", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_120[i], "g_120[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_122, "g_122", print_hash_value);
    for (i = 0; i < 6; i++)
    {
        transparent_crc(g_159[i], "g_159[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_174[i], "g_174[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_221, "g_221", print_hash_value);
    transparent_crc(g_225, "g_225", print_hash_value);
    transparent_crc(g_230, "g_230", print_hash_value);
    // The XOR inverts all 32 bits, the usual last step of CRC-32.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
