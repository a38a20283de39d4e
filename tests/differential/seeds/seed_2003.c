// Options:   --seed 2003 --no-unions --no-bitfields --no-packed-struct --no-longlong --no-math64 --no-argc --concise --max-funcs 5 --max-block-depth 3 -o /work/wt-verify/build/tests/differential/hunt/seed_2003.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed chain of integer and pointer operations that takes no input, then folds the final
// values of file-scope variables into one CRC. main calls func_1 once; func_1 gets a pointer from
// func_6, passes it through func_2 and stores the result in g_171. The functions communicate
// mostly through globals, and the same integer is often reachable by several routes: g_17 by name,
// through g_171 and through g_204. Arithmetic goes through the safe_ wrappers of csmith.h, which
// give a defined result for zero divisors, bad shift counts and signed overflow. The CRC table has
// to be built before the first value is hashed.
static long __undefined;



static int32_t g_9 = 0;
static int32_t g_14 = 0x6507E673;
static int32_t *g_13 = &g_14;
static int32_t g_17 = 0x11015AA9;
static int32_t g_21 = 0x97812A3C;
// The volatile qualifies the pointer and not the integer it points to, so g_20 is reloaded at each
// use while *g_20 is an ordinary int32_t access.
static int32_t * volatile g_20 = &g_21;
static int32_t **g_39 = (void*)0;
static uint16_t g_62 = 0U;
static int16_t g_74 = 0x1981;
static int32_t g_80 = 0;
static int32_t g_82 = 0xF0966AB1;
static volatile uint8_t g_85 = 0xA4;
static int16_t g_93 = 0x52CC;
static uint16_t g_94 = 65535U;
static int32_t g_109 = 0x9A620E0A;
// 0x85 does not fit int8_t and becomes -123 on two's complement targets. func_2 uses this variable
// as its loop counter, so the hashed value is the -6 left by that loop and not this initializer.
static int8_t g_111 = 0x85;
static int16_t g_143 = 0;
static int16_t g_144 = 0x6818;
static int32_t *g_171 = &g_17;
// Second level of indirection over g_171. func_6 reads its return value through it and func_1
// stores its result through it, so retargeting g_170 would change both.
static int32_t ** volatile g_170 = &g_171;
static int8_t g_181[10] = {0x9C,0x56,0x9C,0x9C,0x56,0x9C,0x9C,0x56,0x9C,0x9C};
static uint16_t g_182 = 65535U;
static volatile uint16_t g_189[2][7][2] = {{{65535U,0xF4E3},{0x46F1,0x8785},{0x46F1,0xF4E3},{65535U,65535U},{0xF4E3,0x46F1},{0x8785,0x46F1},{0xF4E3,65535U}},{{65535U,0xF4E3},{0x46F1,0x8785},{0x46F1,0xF4E3},{65535U,65535U},{0xF4E3,0x46F1},{0x8785,0x46F1},{0xF4E3,65535U}}};
// Points to the same integer as the initial g_171. func_2 depends on this: it tests g_17 through
// g_204 and afterwards overwrites it through g_171.
static int32_t * volatile g_204 = &g_17;
static uint32_t g_220 = 0x85FCD99B;
static const uint16_t g_228 = 0xF9B4;
static uint8_t g_248 = 0x35;
// All sixteen entries alias g_248, as do the byte pointers in func_1, so a write through one of
// them is visible through the rest.
static uint8_t *g_247[4][4] = {{&g_248,&g_248,&g_248,&g_248},{&g_248,&g_248,&g_248,&g_248},{&g_248,&g_248,&g_248,&g_248},{&g_248,&g_248,&g_248,&g_248}};
static int32_t g_260 = (-7);
static int8_t g_266 = 0x80;



static int32_t  func_1(void);
static int32_t * func_2(int32_t * p_3, const int32_t * p_4, int8_t  p_5);
static int32_t * func_6(int32_t * p_7);
static int32_t * func_28(uint32_t  p_29, int32_t * p_30, int32_t * p_31);
static int32_t * func_34(int32_t ** p_35, int32_t  p_36, int32_t  p_37, int32_t ** p_38);




// C leaves the order of the three arguments to func_2 open, but the result does not depend on it:
// func_6 changes g_9 and g_21, while the third argument changes g_94, g_248, g_266 and locals.
// That third argument is the 16-bit product 1 * 0 = 0, because the right factor ends in 4U & 1.
// func_2 then runs with p_3 equal to &g_17, so g_171 is stored with the address it already held.
// The return value 0xF0966AB1 from g_82 is dropped by main.
static int32_t  func_1(void)
{ 
    int32_t *l_8[10] = {&g_9,&g_9,&g_9,&g_9,&g_9,&g_9,&g_9,&g_9,&g_9,&g_9};
    // Holds &g_248 already and is assigned the same address again inside the call below, which is
    // why the comparison with &g_248 there gives 1.
    uint8_t *l_255 = &g_248;
    uint8_t **l_254 = &l_255;
    uint8_t *l_257 = &g_248;
    uint8_t **l_256 = &l_257;
    uint16_t *l_258 = (void*)0;
    // Route to g_94, which is masked with the result of a pointer comparison: 65535 & 1 leaves 1,
    // and that is the value main hashes.
    uint16_t *l_259 = &g_94;
    // Receives a logical result and not a byte of data. g_248 is first decremented from 0x35 to
    // 0x34, then g_248 || -2 gives 1, so g_266 changes from its initial value to 1.
    int8_t *l_265 = &g_266;
    int i;
    (*g_170) = func_2(func_6(l_8[1]), l_8[3], (safe_mul_func_uint16_t_u_u((g_144 , ((*l_259) &= (((*l_256) = ((*l_254) = &g_248)) == &g_248))), ((((((g_260 , ((((safe_rshift_func_int8_t_s_u(((*l_265) = (((((--g_248) || (g_181[9] ^ g_144)) && 0x8E13C531) , g_248) || (-2))), 6)) , 3U) & (-1)) > 4294967295U)) != 0x32D7ADB1) , g_93) <= g_144) , 4U) & 1))));
    return g_82;
}



// Returns p_3 untouched; p_4 and p_5 are not read. What counts is the effect on globals: g_111 is
// left at the value where the loop stopped, and the integer behind g_171 is set to 0.
static int32_t * func_2(int32_t * p_3, const int32_t * p_4, int8_t  p_5)
{ 
    uint16_t l_269 = 0xE767;
    int16_t *l_272 = (void*)0;
    // Aliases l_272, so the later store through it writes null over null. Comparing that null with
    // &g_93 gives 0, which goes into g_17 through g_171.
    int16_t **l_273 = &l_272;
    // Stops in the first pass when g_17 is not 0. Called from func_1, g_17 is still 0x11015AA9, so
    // g_111 remains -6. Clearing g_17 before this loop would let it run on until g_111 reached 0
    // and would change the checksum.
    for (g_111 = (-6); (g_111 <= (-1)); ++g_111)
    { 
        if ((*g_204))
            break;
    }
    l_269++;
    (*g_171) = (((*l_273) = l_272) == &g_93);
    return p_3;
}



// The result is the pointer currently held in g_171, fetched through g_170, and not p_7. On the
// call from func_1 that is &g_17.
static int32_t * func_6(int32_t * p_7)
{ 
    uint8_t l_25 = 0x2B;
    int16_t *l_221[4] = {&g_74,&g_74,&g_74,&g_74};
    int32_t l_224[1];
    int32_t l_250 = 2;
    int i;
    for (i = 0; i < 1; i++)
        l_224[i] = 0x8CB3A562;
    // g_9 is set to 0 and 0 <= -14 is false, so the body is passed over and g_9 stays 0. The
    // assignments inside it, such as those to g_13 and g_82, therefore leave no trace in the
    // hashed values.
    for (g_9 = 0; (g_9 <= (-14)); --g_9)
    { 
        int32_t *l_12 = &g_9;
        int32_t l_23[5][2] = {{(-1),0x8F1E0C86},{(-1),(-1)},{0x8F1E0C86,(-1)},{(-1),0x8F1E0C86},{(-1),(-1)}};
        int8_t *l_222 = (void*)0;
        int8_t *l_223 = (void*)0;
        const uint16_t * const l_225 = &g_182;
        const uint16_t *l_227[3];
        const uint16_t **l_226 = &l_227[2];
        int8_t *l_238 = (void*)0;
        int8_t *l_239 = &g_111;
        uint8_t **l_249 = &g_247[1][0];
        int32_t *l_251[5] = {&g_82,&g_82,&g_82,&g_82,&g_82};
        int i, j;
        for (i = 0; i < 3; i++)
            l_227[i] = &g_228;
        g_13 = l_12;
        for (g_14 = 0; (g_14 < 28); ++g_14)
        { 
            int32_t l_32 = (-5);
            int32_t **l_33[5] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
            uint8_t *l_214 = &l_25;
            uint32_t *l_219 = &g_220;
            int i;
        }
        g_82 &= ((*g_20) = ((((l_224[0] = g_62) , l_225) == ((*l_226) = &g_182)) == (((safe_mod_func_int32_t_s_s(((*g_171) = (safe_lshift_func_uint16_t_u_s(((safe_sub_func_uint16_t_u_u(((safe_div_func_uint8_t_u_u(g_14, (~((*l_239) |= (-1))))) <= (safe_rshift_func_int16_t_s_u(0, ((safe_add_func_int32_t_s_s(l_25, (((l_250 = (safe_div_func_int8_t_s_s((((safe_unary_minus_func_uint32_t_u((((*l_249) = g_247[2][1]) == &g_248))) ^ (*l_12)) >= (*l_12)), g_189[1][3][1]))) != g_9) == (*l_12)))) & 0xC8)))), (*l_12))) >= 3), g_21))), l_25)) != g_181[1]) & 0x4DB3)));
    }
    // A global serves as the index here. g_21 loses its initial value, is 0 while the single
    // element of l_224 is written, and is 1 afterwards. That 1 is what main hashes, so switching
    // to a local counter would alter the checksum.
    for (g_21 = 0; g_21 < 1; g_21 += 1)
    {
        l_224[g_21] = 0xE0A84230;
    }
    return (*g_170);
}



// Clears g_13 through l_205 and reads the same pointer back, so the result is null whatever the
// arguments are.
static int32_t * func_28(uint32_t  p_29, int32_t * p_30, int32_t * p_31)
{ 
    int32_t **l_205 = &g_13;
    (*l_205) = (void*)0;
    return (*l_205);
}



static int32_t * func_34(int32_t ** p_35, int32_t  p_36, int32_t  p_37, int32_t ** p_38)
{ 
    uint8_t l_63 = 0xAD;
    int32_t *l_72 = (void*)0;
    int32_t **l_71 = &l_72;
    int32_t l_77 = 0x7144B05A;
    int32_t l_83 = (-10);
    int32_t l_84 = 3;
    uint8_t l_113 = 1U;
    int8_t l_166 = 5;
    int8_t *l_200 = &g_181[3];
    int32_t *l_203 = &g_21;
    // The incoming p_36 is overwritten with 0, and 0 < -4 is false, so control goes straight to
    // the next loop with p_36 equal to 0.
    for (p_36 = 0; (p_36 < (-4)); p_36 = safe_sub_func_int32_t_s_s(p_36, 2))
    { 
        int8_t l_49 = 0xDD;
        int32_t *l_54 = &g_21;
        uint16_t *l_61[5][10][5] = {{{&g_62,(void*)0,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,(void*)0,&g_62},{&g_62,&g_62,(void*)0,&g_62,(void*)0},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,(void*)0,&g_62},{&g_62,&g_62,&g_62,(void*)0,&g_62},{(void*)0,(void*)0,&g_62,&g_62,(void*)0},{(void*)0,&g_62,&g_62,&g_62,&g_62},{&g_62,(void*)0,&g_62,&g_62,&g_62}},{{&g_62,&g_62,&g_62,&g_62,&g_62},{(void*)0,&g_62,(void*)0,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,(void*)0,&g_62},{&g_62,&g_62,&g_62,&g_62,(void*)0},{(void*)0,&g_62,&g_62,&g_62,(void*)0},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{(void*)0,&g_62,&g_62,&g_62,&g_62},{(void*)0,&g_62,&g_62,&g_62,&g_62}},{{&g_62,(void*)0,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,(void*)0,&g_62,(void*)0,(void*)0},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,(void*)0,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{(void*)0,&g_62,&g_62,&g_62,(void*)0},{&g_62,(void*)0,&g_62,&g_62,(void*)0},{&g_62,&g_62,&g_62,&g_62,&g_62}},{{&g_62,&g_62,&g_62,&g_62,&g_62},{(void*)0,(void*)0,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{(void*)0,&g_62,&g_62,&g_62,(void*)0},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,(void*)0,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{(void*)0,&g_62,&g_62,&g_62,(void*)0}},{{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,(void*)0,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{(void*)0,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,&g_62,&g_62,&g_62,(void*)0},{(void*)0,&g_62,(void*)0,&g_62,(void*)0},{&g_62,&g_62,&g_62,&g_62,&g_62},{&g_62,(void*)0,&g_62,&g_62,&g_62}}};
        int32_t ***l_70[3][4] = {{&g_39,&g_39,&g_39,&g_39},{&g_39,&g_39,&g_39,&g_39},{&g_39,&g_39,&g_39,&g_39}};
        int16_t *l_73 = &g_74;
        int32_t *l_91[2][4] = {{&g_21,&g_21,&g_21,&g_21},{&g_21,&g_21,&g_21,&g_21}};
        uint16_t l_97 = 1U;
        int16_t *l_124 = &g_93;
        int32_t *l_165 = (void*)0;
        int i, j, k;
        if (l_49)
            break;
        if ((((0xB5F6E569 <= (safe_sub_func_int8_t_s_s(((safe_add_func_uint8_t_u_u(((&g_21 == l_54) , ((*l_54) && p_36)), ((((((safe_sub_func_int32_t_s_s((p_37 = (safe_sub_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u((l_63--), (safe_sub_func_uint32_t_u_u((safe_add_func_int32_t_s_s((p_38 != (g_39 = (l_71 = (void*)0))), ((((*l_73) = p_36) != (safe_lshift_func_uint8_t_u_s((g_17 == 2), 4))) | 0x16))), (*l_54))))), 0xC0))), (*l_54))) < g_17) ^ p_36) ^ 0x9921A3E7) , 0U) & g_17))) , (-1)), g_9))) <= l_77) <= 65535U))
        { 
            int8_t l_78[1][10][7] = {{{(-1),0,0x84,(-1),1,0xD4,(-1)},{1,0x07,0x8A,0,1,0x1D,1},{1,0xAC,0x07,0x1D,0xD9,0x1D,0x07},{1,1,0,(-1),0xAC,0xD4,(-9)},{(-9),0x1D,0x26,0xFD,0x1D,1,0xD9},{1,0xFD,0x07,0xC5,0xAC,0xD6,0xC5},{(-1),(-5),0x61,(-1),0xD9,0x84,(-9)},{0,0x26,1,(-1),1,0x26,0},{0x26,(-1),1,0xC5,1,1,0xC5},{0xFD,1,0x78,0xFD,(-1),0,0x07}}};
            int32_t l_79 = (-2);
            int32_t l_81 = 0xDEE0D328;
            int i, j, k;
            g_85--;
            for (l_49 = 0; (l_49 < (-7)); l_49 = safe_sub_func_int8_t_s_s(l_49, 5))
            { 
                uint32_t l_90 = 0xB8C0B7B9;
                int32_t *l_92[9][7][4] = {{{&l_81,&g_9,&g_9,&l_84},{&l_81,&l_79,(void*)0,&l_84},{&l_83,&l_83,&l_79,&g_17},{&g_17,(void*)0,(void*)0,&l_84},{&g_9,&g_21,&l_81,&g_9},{&l_84,&l_83,&l_83,&g_9},{&l_79,&l_77,&l_84,&g_82}},{{&g_17,(void*)0,&l_81,&g_21},{&g_21,&l_79,&l_84,&l_79},{&l_83,&l_81,&l_79,(void*)0},{(void*)0,&l_83,(void*)0,(void*)0},{&g_9,&g_21,&g_21,(void*)0},{&g_9,&l_79,&g_9,&l_84},{(void*)0,(void*)0,&g_21,(void*)0}},{{&g_9,&l_79,&l_83,(void*)0},{&g_21,&l_79,&l_83,&l_83},{&g_9,(void*)0,&g_21,&l_84},{(void*)0,&l_84,&g_9,&l_79},{&g_9,&l_79,&g_21,&g_14},{&g_9,&g_9,(void*)0,&g_82},{(void*)0,&l_84,&l_79,(void*)0}},{{&l_83,&l_81,&l_84,&l_79},{&g_21,&l_81,&l_81,&l_83},{&g_17,&l_81,&l_84,&l_83},{&l_79,&g_21,&l_83,(void*)0},{&l_84,&g_14,&l_81,(void*)0},{&g_9,&l_79,(void*)0,&g_21},{&g_17,&g_82,&l_79,(void*)0}},{{&l_83,&g_9,(void*)0,&l_84},{&l_81,&g_82,&g_9,(void*)0},{&l_81,&g_9,(void*)0,&l_79},{&l_83,(void*)0,&l_77,&g_17},{&l_79,&l_79,&l_84,&l_84},{&l_84,&l_84,&g_14,&l_83},{&l_83,&g_9,(void*)0,(void*)0}},{{(void*)0,(void*)0,&g_14,(void*)0},{&l_77,(void*)0,&g_17,(void*)0},{(void*)0,&g_9,&l_83,&l_83},{&l_84,&l_84,(void*)0,&l_84},{&l_79,&l_79,&g_21,&g_17},{(void*)0,(void*)0,&l_83,&l_79},{(void*)0,&g_9,&g_82,(void*)0}},{{&g_21,&g_82,(void*)0,&l_84},{(void*)0,&g_9,(void*)0,(void*)0},{&l_83,&g_82,&l_79,&g_21},{(void*)0,&l_79,&l_84,(void*)0},{(void*)0,&g_14,&l_84,(void*)0},{&g_82,&g_21,(void*)0,(void*)0},{&g_21,&g_21,&l_83,(void*)0}},{{&g_17,&l_84,&g_14,&g_9},{(void*)0,&l_84,&g_14,&l_84},{&g_82,&g_17,&l_84,(void*)0},{&l_84,&l_84,&g_9,&l_79},{(void*)0,&l_79,&g_17,&l_79},{&l_84,(void*)0,&l_81,(void*)0},{&g_14,&l_81,&l_81,&l_77}},{{&l_83,&g_17,&l_83,&g_17},{&l_83,(void*)0,&l_81,(void*)0},{&g_14,&g_17,&l_81,&l_83},{&l_84,&l_81,&g_17,&l_83},{(void*)0,&l_79,&g_9,&l_81},{&l_84,&l_84,&l_84,(void*)0},{&g_82,&l_79,&g_14,(void*)0}}};
                int i, j, k;
                (*l_54) = l_90;
                l_92[3][0][1] = l_91[0][1];
                if ((*g_20))
                    continue;
            }
        }
        else
        { 
            if ((*g_20))
                break;
            --g_94;
            g_20 = &l_83;
            ++l_97;
        }
        for (g_74 = (-25); (g_74 == 15); g_74 = safe_add_func_int8_t_s_s(g_74, 7))
        { 
            uint8_t *l_108[5];
            int32_t l_110 = 0xBEBD96B0;
            int32_t l_112 = 1;
            const int16_t *l_145 = &g_143;
            const int8_t l_149 = 2;
            int i;
            for (i = 0; i < 5; i++)
                l_108[i] = &l_63;
            g_17 |= (l_84 = ((&g_20 == (void*)0) > (((safe_add_func_uint8_t_u_u((9U == 0), (safe_div_func_uint16_t_u_u((((p_36 == ((0x7F73 == ((++l_113) >= (safe_lshift_func_uint16_t_u_u(((&l_112 == ((safe_rshift_func_uint16_t_u_s((safe_add_func_int8_t_s_s(0xD4, (safe_rshift_func_int8_t_s_s((g_111 = (g_9 , g_14)), 3)))), g_21)) , (void*)0)) == p_37), 10)))) , 0)) , l_61[1][8][1]) != l_124), p_37)))) , (*g_20)) , g_80)));
            if (((*l_54) = (safe_rshift_func_int8_t_s_s(((safe_lshift_func_int8_t_s_s((safe_add_func_uint32_t_u_u((safe_lshift_func_int16_t_s_u((safe_lshift_func_int8_t_s_s((0U ^ ((safe_lshift_func_uint16_t_u_u(((&g_39 != (((((g_144 = (0x304E23EB | (p_37 = (safe_mod_func_int8_t_s_s(1, ((g_143 = (safe_unary_minus_func_uint8_t_u((safe_rshift_func_int16_t_s_s((((((l_84 = p_37) , (((((((((2 | (!p_37)) < (l_112 || (*g_20))) , 2U) <= 1) , l_112) && p_36) & p_37) == g_21) < l_112)) , 8) <= l_110) || (*g_20)), p_36))))) | g_80)))))) || g_143) , l_145) == &g_74) , &p_38)) | 1), 7)) & p_36)), g_80)), p_36)), g_14)), 0)) >= p_36), 2))))
            { 
                int32_t *l_146 = &g_17;
                return l_146;
            }
            else
            { 
                int32_t ***l_150 = &l_71;
                int32_t ****l_151 = &l_70[0][0];
                int8_t *l_152 = &l_49;
                (*l_54) = ((safe_mul_func_uint16_t_u_u(l_149, ((*l_124) |= g_17))) <= ((l_150 == ((*l_151) = &p_35)) , ((*l_152) = g_109)));
                if ((*g_20))
                    continue;
                l_72 = &l_112;
                g_20 = &p_36;
            }
            for (g_111 = 1; (g_111 <= 4); g_111 += 1)
            { 
                uint16_t l_161 = 0U;
                int i;
                (*l_72) = (safe_lshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_s((safe_add_func_uint32_t_u_u((safe_lshift_func_int16_t_s_u(l_161, (*l_72))), ((-2) && ((p_36 , ((((safe_lshift_func_int8_t_s_u((-1), p_36)) > (+0x67)) != 7U) <= g_144)) , l_161)))), l_161)), 2));
                l_165 = &p_36;
                if ((*g_20))
                    continue;
                l_72 = &l_112;
            }
            if (l_166)
                continue;
        }
    }
    // Makes five passes, for l_166 from 17 to 21. Since l_166 is int8_t, the bound has to stay
    // within 127 for the counter to reach it.
    for (l_166 = 17; (l_166 < 22); l_166++)
    { 
        uint16_t l_169[4][3] = {{0xE531,0xE531,0xE531},{65530U,65530U,65530U},{0xE531,0xE531,0xE531},{65530U,65530U,65530U}};
        int i, j;
        g_17 &= (*g_20);
        // g_74 indexes both dimensions of l_169, so its range 2 down to 0 is bound to the second
        // dimension of 3. The diagonal values read are 0xE531, 65530 and 0xE531. The counter must
        // be signed, because the loop ends when it reaches -1.
        for (g_74 = 2; (g_74 >= 0); g_74 -= 1)
        { 
            int32_t ***l_177 = &g_39;
            int32_t ****l_176 = &l_177;
            int8_t *l_179 = &g_111;
            int8_t *l_180 = &g_181[1];
            int32_t l_186 = 0x222EA5A7;
            int32_t l_187 = (-6);
            int32_t l_188[5][9] = {{0,(-1),(-8),(-1),0,0,0,0,(-1)},{(-5),1,(-5),0,(-8),(-8),0,(-5),1},{1,(-5),0,(-8),(-8),0,(-5),1,(-5)},{(-1),0,0,0,0,(-1),(-8),(-1),0},{(-1),(-5),(-5),(-1),1,0,1,(-1),(-5)}};
            int i, j;
            (*g_170) = &g_21;
            // The product is either 0 or 0x0AC8, as its left factor is a comparison. g_111 becomes
            // 0 or 1 and masks g_181[1] down to 0 or 1, which is then compared with g_62. With
            // g_62 at 0 the comparison is false, g_182 becomes 0 and the else branch is taken.
            if ((g_182 = (safe_mul_func_int16_t_s_s((((*l_180) &= ((*l_179) = (((safe_mul_func_int8_t_s_s(((&g_170 == (((((*g_171) = l_169[g_74][g_74]) | (l_176 == (void*)0)) & (l_169[g_74][g_74] >= ((-1) != (+l_169[g_74][g_74])))) , &p_38)) >= (&g_39 != (void*)0)), g_14)) == g_9) == p_37))) < g_62), 0x0AC8))))
            { 
                (*g_170) = (*g_170);
            }
            else
            { 
                int32_t l_183 = (-1);
                int32_t *l_184 = &l_77;
                int32_t *l_185[10][3] = {{&l_83,&l_83,&l_83},{(void*)0,(void*)0,&l_83},{&l_84,&l_83,&l_84},{&l_84,(void*)0,&l_83},{(void*)0,&l_84,&l_84},{&l_83,&l_84,&l_83},{(void*)0,(void*)0,&l_83},{&l_83,&l_83,&l_83},{(void*)0,(void*)0,&l_83},{&l_84,&l_83,&l_84}};
                int i, j;
                // The element is an unsigned 16-bit value, so decrementing it at 0 would wrap to
                // 65535. Five outer and three inner passes lower it by 15 per call while g_62 is
                // 0.
                g_189[0][2][1]--;
            }
        }
    }
    (*g_204) = (safe_lshift_func_int8_t_s_s(((0xF4F79856 | g_182) , (((safe_div_func_uint16_t_u_u((g_17 ^ (((*l_203) = ((((!p_37) , (safe_mod_func_uint8_t_u_u((((!(&g_85 == (g_80 , &g_85))) >= (((((*l_200) = g_111) , ((((safe_mul_func_int8_t_s_s(p_37, 0xDF)) <= p_37) , g_74) <= g_80)) && (**g_170)) || g_82)) > 0x14), p_37))) && 3U) , (*g_20))) < 0x1573A41D)), g_111)) > p_37) != 0xD6)), 2));
    // The loop above has pointed g_171 at g_21, so the result is &g_21. The assignment just before
    // it stores 4 in g_17: a 0 or 1 differs from 0xD6, which gives 1, and 1 << 2 is 4.
    return (*g_170);
}





// crc32_gentab has to come before the first transparent_crc, which uses its table. Each call
// continues from the CRC left by the one before, so the order of the variables is part of the
// result: swapping two lines changes the checksum even when the values are equal.
int main (void)
{
    int i, j, k;
    // Stays 0 throughout, so the per-index printf calls below are not reached. The same flag is
    // passed to transparent_crc and platform_main_end.
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_14, "g_14", print_hash_value);
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_21, "g_21", print_hash_value);
    transparent_crc(g_62, "g_62", print_hash_value);
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_82, "g_82", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    transparent_crc(g_93, "g_93", print_hash_value);
    transparent_crc(g_94, "g_94", print_hash_value);
    transparent_crc(g_109, "g_109", print_hash_value);
    transparent_crc(g_111, "g_111", print_hash_value);
    transparent_crc(g_143, "g_143", print_hash_value);
    transparent_crc(g_144, "g_144", print_hash_value);
    // Arrays are hashed element by element. The name passed along is the literal text g_181[i],
    // which is why the index is printed separately when the flag is set.
    for (i = 0; i < 10; i++)
    {
        transparent_crc(g_181[i], "g_181[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_182, "g_182", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 7; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_189[i][j][k], "g_189[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_220, "g_220", print_hash_value);
    transparent_crc(g_228, "g_228", print_hash_value);
    transparent_crc(g_248, "g_248", print_hash_value);
    transparent_crc(g_260, "g_260", print_hash_value);
    transparent_crc(g_266, "g_266", print_hash_value);
    // The XOR applies the final inversion of standard CRC-32; crc32_context holds the running
    // value before that step.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
