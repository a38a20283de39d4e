// Options:   --seed 2004 --no-unions --no-bitfields --no-packed-struct --no-longlong --no-math64 --no-argc --concise --max-funcs 5 --max-block-depth 3 -o /work/wt-verify/build/tests/differential/hunt/seed_2004.c

#define NO_LONGLONG

#include "csmith.h"


// Carries out a fixed computation without input and reduces the resulting globals to one CRC. main
// calls func_1, whose first large condition runs func_34, func_20, func_12 and func_8 in that
// order, each result helping to form the next call's arguments. They share state mainly through
// g_7, which func_1 points at g_3 before any of them writes through it. Several loops count in
// unsigned globals that start from a negative constant, so the wrapped value decides whether they
// run, and what the counter holds afterwards is hashed. The safe_ wrappers of csmith.h return the
// left operand for a zero divisor or an invalid shift count, and the traced values rely on that.
static long __undefined;


// Handled here through pointers only: g_455 starts null and no field is read or written. The const
// volatile fields cannot be assigned through this type, yet each read must still go to memory.
struct S0 {
   const volatile int32_t  f0;
   int16_t  f1;
   const volatile int32_t  f2;
   volatile int32_t  f3;
   const volatile uint16_t  f4;
   uint32_t  f5;
   int8_t  f6;
};


static int32_t g_3 = 0;
static int32_t * const  volatile g_2 = &g_3;
// Starts null, while func_8, func_12 and func_34 write through it without a check. The assignment
// through g_6 that opens func_1's work has to stay ahead of those calls.
static int32_t *g_7 = (void*)0;
static int32_t * volatile * volatile g_6 = &g_7;
static uint32_t g_44 = 0x6D7D0454;
static int8_t g_46 = 0xD5;
static int32_t g_47[6][7] = {{0xBA10F40B,0x3418EB0B,0xB1C2FBF3,0x967268F5,0x967268F5,0xB1C2FBF3,0x3418EB0B},{7,0x39150040,9,0x39150040,7,0x39150040,9},{0x967268F5,0x967268F5,0xB1C2FBF3,0x3418EB0B,0xBA10F40B,0xBA10F40B,0x3418EB0B},{0xA9BEBB6F,0x07903899,0xA9BEBB6F,0x39150040,0xA9BEBB6F,0x07903899,0xA9BEBB6F},{0x967268F5,0x3418EB0B,0x3418EB0B,0x967268F5,0xBA10F40B,0xB1C2FBF3,0xB1C2FBF3},{7,0x07903899,9,0x07903899,7,0x07903899,9}};
static int8_t g_74 = 0xF0;
static int16_t g_77 = (-7);
static int32_t *g_126[7] = {&g_47[0][5],&g_47[3][4],&g_47[0][5],&g_47[0][5],&g_47[0][5],(void*)0,(void*)0};
static volatile uint16_t g_138 = 0x9281;
static volatile uint16_t *g_137 = &g_138;
static volatile uint16_t ** volatile g_136[4] = {&g_137,&g_137,&g_137,&g_137};
// Head of a chain that takes three dereferences to reach a value: g_136[3], then g_137, then
// g_138. ***g_135 therefore reads 0x9281.
static volatile uint16_t ** volatile *g_135 = &g_136[3];
static uint8_t g_194 = 0x83;
static uint8_t *g_193 = &g_194;
// Leads through g_193 to g_194. func_1 writes g_194 by way of g_193, so the hashed g_194 ends as 0
// and not 0x83.
static uint8_t **g_192 = &g_193;
static volatile int32_t * const g_196 = (void*)0;
static volatile int32_t g_199 = (-3);
static uint16_t g_219 = 0x2904;
static int32_t g_238 = 0;
static uint8_t g_240[9] = {0x26,0x26,0x26,0x26,0x26,0x26,0x26,0x26,0x26};
static int32_t g_273 = 0x3BF9DA39;
static int16_t *g_280[9] = {&g_77,&g_77,&g_77,&g_77,&g_77,&g_77,&g_77,&g_77,&g_77};
static int16_t * const *g_279 = &g_280[2];
static uint32_t g_286 = 0xF7204BD9;
static uint16_t g_292 = 0xF8A9;
static const int32_t **g_323 = (void*)0;
// Being 0 and const, it turns the test on func_8's result in func_1 into a plain check for a
// nonzero value.
static const uint16_t g_326 = 0U;
static uint32_t g_358[2] = {0xF3D56852,0xF3D56852};
static uint32_t *g_406 = (void*)0;
static int8_t *g_414 = &g_46;
static uint32_t g_444 = 0x8FB16135;
static volatile struct S0 *g_455 = (void*)0;
static int32_t ** volatile g_493 = &g_7;
static uint32_t g_516 = 0x0ED96D27;



static int8_t  func_1(void);
static uint32_t  func_8(const int32_t ** p_9, const uint8_t  p_10, uint8_t  p_11);
static const int32_t ** func_12(int32_t ** p_13, int8_t  p_14, int32_t  p_15, int16_t  p_16, int32_t * p_17);
static int32_t * func_20(int8_t  p_21, int32_t  p_22);
static int8_t  func_34(uint32_t  p_35, int8_t  p_36);




// Leaves early in this run: the first large condition is true, the second is true as well, and the
// loop on g_292 returns in its first pass. Changing a constant that feeds one of these conditions
// can send control into quite different code and so change many hashed values at once.
static int8_t  func_1(void)
{ 
    int32_t *l_5 = &g_3;
    int32_t * volatile *l_4[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
    uint8_t l_27 = 8U;
    uint32_t *l_43 = &g_44;
    int8_t *l_45 = &g_46;
    int32_t l_200[10][7] = {{0x085B8020,0x3EBDBDEA,0x3EBDBDEA,0x085B8020,0x3EBDBDEA,0x3EBDBDEA,0x085B8020},{4,0x3D7FC502,4,4,0x3D7FC502,4,4},{0x085B8020,0x085B8020,0,0x085B8020,0x085B8020,0,0x085B8020},{0x3D7FC502,4,4,0x3D7FC502,4,4,0x3D7FC502},{0x3EBDBDEA,0x085B8020,0x3EBDBDEA,0x3EBDBDEA,0x085B8020,0x3EBDBDEA,0x3EBDBDEA},{0x3D7FC502,0x3D7FC502,1,0x3D7FC502,0x3D7FC502,1,0x3D7FC502},{0x085B8020,0x3EBDBDEA,0x3EBDBDEA,0x085B8020,0x3EBDBDEA,0x3EBDBDEA,0x085B8020},{4,0x3D7FC502,4,4,0x3D7FC502,4,4},{0x085B8020,0x085B8020,0,0x085B8020,0x085B8020,0,0x085B8020},{0x3D7FC502,4,4,0x3D7FC502,4,4,0x3D7FC502}};
    int32_t **l_318 = (void*)0;
    // Points at l_5 itself, so the store of func_20's result through l_319 moves l_5 from g_3 to
    // g_47[1][6]. Later uses of *l_5 and **l_319 mean that array element.
    int32_t **l_319 = &l_5;
    int32_t *l_320 = &g_47[0][1];
    int16_t *l_343 = &g_77;
    uint8_t l_359[7][6] = {{0x7B,251U,251U,0x7B,0xD7,7U},{7U,0x7B,255U,0x7B,7U,0U},{0x7B,7U,0U,0U,7U,0x7B},{251U,0x7B,0xD7,7U,0xD7,0x7B},{0xD7,251U,0U,255U,255U,0U},{0xD7,0xD7,255U,7U,0xE3,7U},{251U,0xD7,251U,0U,255U,255U}};
    int32_t l_373 = 0xAFE7F203;
    uint16_t l_375 = 0xF0D8;
    uint32_t l_393[1];
    int8_t l_394 = 0;
    int16_t ** const l_397 = &l_343;
    uint32_t *l_400 = &g_44;
    int32_t l_405 = 0;
    int16_t **l_407[5][10] = {{(void*)0,&g_280[2],(void*)0,&g_280[2],(void*)0,&g_280[3],&g_280[8],&g_280[5],&g_280[0],&l_343},{&g_280[3],&g_280[8],&g_280[5],&g_280[0],&l_343,&l_343,&g_280[0],&g_280[5],&g_280[8],&g_280[3]},{&g_280[2],&g_280[1],(void*)0,&g_280[0],&g_280[0],&g_280[8],(void*)0,&g_280[2],&g_280[3],&g_280[2]},{&g_280[5],(void*)0,&g_280[0],&g_280[1],&g_280[0],(void*)0,&g_280[5],&l_343,&l_343,&g_280[3]},{&g_280[0],(void*)0,&l_343,&g_280[5],&l_343,(void*)0,&g_280[0],&g_280[0],&g_280[2],&g_280[2]}};
    const int32_t l_408 = 0x3AE435E4;
    uint16_t *l_416 = &g_219;
    uint16_t **l_415 = &l_416;
    uint32_t l_451 = 0xB607D92B;
    int8_t *l_478 = (void*)0;
    int32_t l_481[7];
    uint8_t l_510 = 0xF9;
    uint32_t l_513[2][4] = {{0xEF439517,0x88888571,0x88888571,0xEF439517},{0x88888571,0xEF439517,0x88888571,0x88888571}};
    int8_t l_514 = 0x6D;
    uint32_t l_517 = 0U;
    int i, j;
    for (i = 0; i < 1; i++)
        l_393[i] = 0xDA90EAA7;
    for (i = 0; i < 7; i++)
        l_481[i] = 4;
    (*g_6) = g_2;
    // The innermost call runs first. g_3 is 0, so the divisions by it return 0, g_44 and g_46
    // become 0 and func_34 gets 0 and 9. func_20 receives 0xFAD5BEFA - 0 cut to int8_t, which is
    // -6, and returns &g_47[1][6]. That differs from l_320, so g_194 becomes 0. After func_12,
    // func_8 returns the low byte of the old g_286, 0xD9. The test is then (0xD9 != 0) > 0, which
    // is true.
    if (((func_8(func_12(&g_7, (safe_sub_func_uint8_t_u_u(((*g_6) == (void*)0), ((*g_193) = (((*l_319) = func_20((safe_sub_func_int32_t_s_s(0xFAD5BEFA, (((safe_add_func_int16_t_s_s((((((l_27 | ((l_5 == ((((safe_mul_func_int16_t_s_s(((safe_div_func_int16_t_s_s((&l_5 != (void*)0), (safe_add_func_uint16_t_u_u((func_34(((*l_5) = (safe_div_func_int8_t_s_s(((*l_45) &= (safe_mod_func_int16_t_s_s((safe_mod_func_uint32_t_u_u(((*l_43) = g_3), g_3)), g_3))), g_3))), g_47[1][6]) && (**g_192)), g_47[4][2])))) >= 1), g_47[2][1])) != g_47[3][4]) && (*g_7)) , l_43)) && 0xBE)) , &l_5) == &g_126[6]) , 0x8C70) , g_3), (-1))) && (*g_193)) > 65535U))), l_200[6][5])) == l_320)))), g_286, (*l_320), &g_47[0][4]), g_286, g_286) != g_326) > g_326))
    { 
        // Mixed with the complement of g_47[1][6] before use: ~9 is 0xFFFFFFF6, and OR with
        // 0x7A5FBFFA gives 0xFFFFFFFE. Stored through l_5, that makes g_47[1][6] equal to -2.
        uint32_t l_328 = 0x7A5FBFFA;
        int32_t l_374[4][3] = {{(-1),0x821178EC,(-1)},{(-3),(-3),(-3)},{(-1),0x821178EC,(-1)},{(-3),(-3),(-3)}};
        int i, j;
        (*l_5) = ((l_328 |= (~g_47[1][6])) , l_328);
        // g_44 is unsigned, so -30 becomes 4294967266. This is not equal to 43, so the body is
        // skipped, together with its return, and g_44 keeps 4294967266 for the hash.
        for (g_44 = (-30); (g_44 == 43); g_44++)
        { 
            uint32_t l_339 = 1U;
            int32_t l_356 = 0xBE5A4FAB;
            uint32_t *l_357[6];
            int32_t l_360 = 0;
            int32_t l_361[1][6][1];
            uint8_t *l_372 = &g_240[5];
            int i, j, k;
            for (i = 0; i < 6; i++)
                l_357[i] = (void*)0;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 6; j++)
                {
                    for (k = 0; k < 1; k++)
                        l_361[i][j][k] = 0;
                }
            }
            l_361[0][1][0] &= ((safe_sub_func_uint16_t_u_u((safe_sub_func_uint8_t_u_u((safe_div_func_uint8_t_u_u((((l_339 || (((*g_2) | (safe_mod_func_int16_t_s_s((safe_unary_minus_func_int8_t_s((g_240[6] < (((void*)0 != l_343) & l_328)))), ((safe_add_func_int16_t_s_s((0xB88C | (safe_mul_func_int8_t_s_s((((safe_mod_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s(((((g_358[0] |= ((safe_mod_func_int32_t_s_s(((*l_320) = ((safe_lshift_func_uint16_t_u_u((((((l_356 >= g_286) != l_328) | 0xB939) >= 0) >= 0x146068D3), 5)) == 0xD03F)), 7)) != l_356)) , g_238) < l_359[6][2]) < l_328), (**g_279))), l_360)) , 0xF38967EE) | 0xBC82A2EA), 0U))), 0)) , g_286)))) > 0xA620)) >= g_44) | l_328), 0xC2)), 1)), g_77)) | l_328);
            if (l_328)
                continue;
            if (((safe_lshift_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(9, l_361[0][2][0])), 13)) != ((safe_rshift_func_uint16_t_u_u(0x305B, 6)) >= (((*g_137) <= ((*l_343) = ((safe_rshift_func_int8_t_s_s(((((safe_sub_func_int32_t_s_s(l_361[0][1][0], (5 < (((((*g_7) & ((((*g_193) != ((*l_372) = 0x8C)) , g_3) ^ g_358[0])) != (**g_192)) || (*g_193)) > g_77)))) <= g_194) & 0xEB9614A2) ^ l_328), g_77)) < l_373))) , 1U))))
            { 
                if (l_328)
                    break;
                (*l_5) = l_328;
                ++l_375;
            }
            else
            { 
                return l_374[3][2];
            }
            (*g_6) = (*g_6);
        }
    }
    else
    { 
        // 4U > 7U is 0, so the OR through this pointer leaves g_286 unchanged and merely supplies
        // its value as the mask for what is stored in g_3.
        uint32_t *l_379 = &g_286;
        (*g_6) = (*g_6);
        (*g_7) = (((*l_43) = (~(**g_279))) & ((*l_379) |= (4U > 7U)));
    }
    // The right side of || is where g_193 would be set to null and g_74 masked. g_3 holds
    // 0xC64D5B5B from func_8, so || stops at its left side and both keep their values. l_394 is 0
    // beforehand, and AND leaves it 0.
    l_394 &= (((g_358[0] , (((*l_5) > (safe_lshift_func_int8_t_s_u((((**g_6) || (l_393[0] = (safe_add_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(2U, (!((safe_lshift_func_uint8_t_u_s((((*g_192) = (void*)0) == &l_359[5][0]), (safe_rshift_func_int8_t_s_s((safe_rshift_func_int8_t_s_u((g_74 &= (((((((((((-1) == (g_358[0] && 0x73)) < 0xFE) , 0x3D) ^ g_46) >= g_240[8]) | g_138) != 3) < 65531U) , (*l_5)) >= g_240[5])), (*l_5))), 1)))) || (*l_5))))), 0x7012)))) , g_219), g_326))) , (***g_135))) <= 0xC472) ^ (*l_320));
    // g_47[1][6] is -2, so && goes on to its right side, which stores to g_77 and g_406. The
    // modulo by l_405, which is 0, returns 0x52; 0x537B4442 + 0x52 is 0x537B4494, and OR with
    // 0x3418EB0B gives 0x777BEF9F. g_77 keeps the low 16 bits, 0xEF9F or -4193. The outer product
    // is 1 * -5365, so the condition is true.
    if (((safe_mul_func_int16_t_s_s(((l_397 != (((+(+(g_47[1][6] && (l_400 == (g_406 = ((((&l_200[6][5] == &g_238) | 0xD5) , ((**g_279) = ((safe_add_func_int32_t_s_s(0x537B4442, (safe_mod_func_int8_t_s_s(g_358[0], l_405)))) | (*l_320)))) , &l_393[0])))))) >= (**l_319)) , l_407[0][6])) & (*l_320)), (*l_320))) && l_408))
    { 
        int8_t l_422[6];
        int16_t *l_423 = &g_77;
        uint32_t *l_433 = (void*)0;
        int32_t l_434 = 0x02ED6E51;
        uint32_t *l_443[6] = {&g_444,&g_444,&g_444,&g_444,&g_444,&g_444};
        uint8_t l_447[3];
        uint8_t l_448 = 0xC3;
        int32_t l_449 = 1;
        int32_t l_450 = 0;
        uint32_t l_452 = 0x4E9201B3;
        int i;
        for (i = 0; i < 6; i++)
            l_422[i] = 1;
        for (i = 0; i < 3; i++)
            l_447[i] = 0x95;
        // g_292 is uint16_t, so -16 becomes 65520. That is at least 11, the loop is entered, and
        // 65520 is the value left for the hash when the first pass returns.
        for (g_292 = (-16); (g_292 >= 11); g_292++)
        { 
            uint32_t l_411 = 0U;
            if ((*l_5))
            { 
                // Taken because *l_5 is -2. The int8_t return type keeps the low byte of 0x9281,
                // which is 0x81 or -127; main does not use it.
                return g_138;
            }
            else
            { 
                int8_t l_421[10] = {0x65,0x65,0x58,0x65,0x65,0x58,0x65,0x65,0x58,0x65};
                int8_t *l_424 = &l_394;
                int i;
                ++l_411;
                (*l_5) |= (((*l_343) = (((g_414 == &g_74) || ((*l_424) ^= ((((l_415 != (void*)0) == ((g_240[5] , (0U && 65529U)) != (safe_mod_func_uint32_t_u_u((((safe_div_func_int16_t_s_s(((*g_414) <= 0x61), (**g_279))) <= l_421[9]) & l_422[0]), 0xF6FEA2F7)))) , (void*)0) == l_423))) == l_411)) > l_422[0]);
            }
        }
        (*g_6) = (*g_6);
        (*l_5) = (*g_2);
        (*l_5) = (*g_2);
    }
    else
    { 
        int8_t l_471 = (-1);
        int32_t * const l_492 = (void*)0;
        struct S0 **l_497 = (void*)0;
        struct S0 ***l_496 = &l_497;
        struct S0 ****l_495 = &l_496;
        int8_t *l_498 = &g_74;
        int8_t **l_499 = &l_478;
        int32_t l_511[4];
        int16_t l_512[9] = {0,0,0,0,0,0,0,0,0};
        uint32_t *l_515 = &g_516;
        const int32_t l_518[1] = {1};
        int i;
        for (i = 0; i < 4; i++)
            l_511[i] = (-1);
        // Makes one pass at most, because both branches of the test at the end of the body return.
        for (l_451 = 0; (l_451 <= 11); l_451 = safe_add_func_int16_t_s_s(l_451, 1))
        { 
            volatile struct S0 **l_456 = &g_455;
            int32_t *l_457 = &g_47[3][6];
            int32_t l_458 = 0xB7C17490;
            int8_t **l_479[10] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
            int16_t ***l_480 = &l_407[3][3];
            uint16_t *l_482 = &l_375;
            int i;
            (*l_456) = g_455;
            // Two names for one element: l_457 and g_126[6] both point to g_47[1][6], so the
            // masking that follows is visible through either.
            l_457 = (g_126[6] = &g_47[1][6]);
            (*l_457) &= l_458;
            // The final || 1U makes the condition true, but the left side is still evaluated for
            // its stores. g_414 and l_478 are pointed at g_46, and g_292 and l_375 are updated.
            // The store to g_219 sits behind an inner || whose left side is 1 > -1, so it is not
            // carried out.
            if (((safe_mul_func_uint16_t_u_u((***g_135), (((safe_add_func_uint32_t_u_u((safe_rshift_func_int16_t_s_u(((safe_rshift_func_int16_t_s_u((safe_sub_func_uint8_t_u_u((safe_lshift_func_int16_t_s_u(l_471, (safe_mod_func_uint32_t_u_u((safe_rshift_func_uint8_t_u_s(((g_292 ^= ((*l_482) = (((safe_lshift_func_uint16_t_u_u(((((g_414 = (l_478 = &g_46)) != &l_394) > l_471) || (((l_480 == (((**l_415) = l_471) , (void*)0)) != ((**g_279) > g_74)) | 0x6E92)), 10)) > l_481[6]) , (**l_319)))) , 246U), 2)), 0x9FB52959)))), g_240[3])), 8)) & l_471), 14)), (*l_457))) , (void*)0) != (*g_279)))) || 1U))
            { 
                uint32_t **l_488 = &g_406;
                // The update through g_7 has to come before the store through g_493, because that
                // store sets g_7 itself to null.
                int32_t l_494 = 0xCB669752;
                (*g_7) &= (safe_lshift_func_int16_t_s_s((safe_rshift_func_uint8_t_u_s(255U, ((!(&g_358[1] != ((*l_488) = l_457))) , (((*l_320) = (+(*g_414))) ^ 0)))), 2));
                (*g_493) = l_492;
                // Narrowed to int8_t: the low byte of 0xCB669752 is 0x52, so the caller gets 82.
                return l_494;
            }
            else
            { 
                return (*g_414);
            }
        }
        for (g_3 = 1; (g_3 >= 0); g_3 -= 1)
        { 
            for (g_74 = 0; (g_74 <= 8); g_74 += 1)
            { 
                int i;
                return g_358[g_3];
            }
            (*g_6) = (*g_6);
        }
        (*l_495) = (void*)0;
        (*l_320) = ((&g_74 == ((*l_499) = l_498)) && (((g_194 , (safe_mul_func_int16_t_s_s(((*g_137) >= ((((safe_mod_func_int8_t_s_s((*g_414), (((!(0x03 != (*g_414))) && ((((*l_515) |= ((safe_rshift_func_int16_t_s_s((l_513[0][3] = (((((*l_343) = (+((safe_rshift_func_int8_t_s_s(0xC1, 1)) ^ (((((**l_319) != (*g_414)) & g_444) || 1U) , 0xC2A5)))) , l_510) , l_511[1]) | l_512[1])), 13)) , l_514)) , 0x7A) , 0x449CC034)) & 4294967288U))) , l_517) ^ 255U) , g_326)), g_47[1][6]))) || l_511[1]) >= l_518[0]));
    }
    return (*g_414);
}



// Returns p_11 as passed; p_9, which is null when it comes from func_12, and p_10 are not read.
// The lasting effects are on g_286 and on the integer behind g_7.
static uint32_t  func_8(const int32_t ** p_9, const uint8_t  p_10, uint8_t  p_11)
{ 
    // The counter is unsigned, so -19 starts as 4294967277 and the comparison with 8 is unsigned
    // too. The body runs 19 times, up to 4294967295; the next increment wraps to 0 and ends the
    // loop. A signed counter would not enter the loop at all and would leave g_3 unset.
    for (g_286 = (-19); (g_286 > 8); ++g_286)
    { 
        (*g_7) = 0xC64D5B5B;
    }
    return p_11;
}



// Works in two steps on the integer behind g_7. It is set to 3 and that 3 is XORed into *p_17, so
// g_47[0][4] goes from 0x967268F5 to 0x967268F6. Then it is cleared, since l_321 holds the address
// of a local and is not null. p_17 must not alias *g_7, or the XOR would read and write the same
// object without a defined order. The result is g_323, which is null.
static const int32_t ** func_12(int32_t ** p_13, int8_t  p_14, int32_t  p_15, int16_t  p_16, int32_t * p_17)
{ 
    const uint8_t *l_322 = &g_194;
    const uint8_t **l_321 = &l_322;
    (*p_17) ^= ((*g_7) = 3);
    (*g_7) = (l_321 == (void*)0);
    return g_323;
}



// On the call from func_1 the result is &g_47[1][6] and no global changes, because the loop is
// skipped. The incoming p_21 has no influence: the loop header replaces it before it is read.
static int32_t * func_20(int8_t  p_21, int32_t  p_22)
{ 
    uint32_t l_233[3];
    int32_t l_285 = 0x23FBB9B6;
    int32_t *l_311[8][3][2] = {{{&g_273,&g_273},{(void*)0,&g_238},{(void*)0,&g_273}},{{&g_273,&g_273},{&g_273,&g_273},{&g_238,(void*)0}},{{&g_238,&g_238},{&g_238,&g_238},{&g_238,(void*)0}},{{(void*)0,(void*)0},{&g_238,&g_273},{(void*)0,&g_238}},{{&g_238,(void*)0},{&g_273,(void*)0},{&g_238,&g_238}},{{(void*)0,&g_273},{&g_238,(void*)0},{(void*)0,(void*)0}},{{&g_238,&g_238},{&g_238,&g_238},{&g_238,(void*)0}},{{&g_238,&g_273},{&g_273,&g_273},{&g_273,&g_273}}};
    uint16_t l_312 = 0xD3C3;
    int32_t *l_317[8][1][7] = {{{&g_47[1][6],&l_285,(void*)0,&l_285,&g_3,&g_47[1][6],&l_285}},{{&l_285,&g_47[1][6],&l_285,&g_47[1][6],&g_47[1][6],&l_285,&g_3}},{{&g_47[1][6],&l_285,&l_285,(void*)0,&g_3,(void*)0,&l_285}},{{&g_47[1][2],&g_47[1][2],&l_285,&l_285,&g_3,&l_285,(void*)0}},{{&g_3,&g_3,&l_285,&g_3,&g_47[1][2],&g_47[0][4],&l_285}},{{(void*)0,&g_47[1][6],(void*)0,&g_3,&g_3,(void*)0,&g_47[1][6]}},{{&l_285,&g_3,&g_47[1][6],&g_47[1][6],&g_3,&l_285,&g_47[1][6]}},{{(void*)0,&g_3,&g_3,(void*)0,&g_47[1][6],(void*)0,&l_285}}};
    int i, j, k;
    for (i = 0; i < 3; i++)
        l_233[i] = 0U;
    // p_21 is reset to 0 and the loop continues only while it equals -6, so the test fails at
    // once. The stores in the body to g_194, g_7 and the other globals are not carried out.
    for (p_21 = 0; (p_21 == (-6)); --p_21)
    { 
        int16_t *l_227 = &g_77;
        int32_t l_249[4][4] = {{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)}};
        int32_t l_288 = (-1);
        uint16_t *l_313 = &g_292;
        int32_t **l_314 = (void*)0;
        int32_t *l_316 = &g_47[5][5];
        int32_t **l_315 = &l_316;
        int i, j;
        for (g_194 = 1; (g_194 == 30); g_194 = safe_add_func_int16_t_s_s(g_194, 5))
        { 
            int16_t *l_226 = &g_77;
            int16_t *l_228[4][3] = {{&g_77,&g_77,&g_77},{&g_77,&g_77,&g_77},{&g_77,&g_77,&g_77},{&g_77,&g_77,&g_77}};
            int32_t l_237 = 0x55E1EFB6;
            int32_t l_254 = 1;
            int32_t l_257 = 0x3A504EC7;
            int i, j;
            for (g_74 = 2; (g_74 > 27); g_74++)
            { 
                uint16_t *l_218 = &g_219;
                int16_t *l_225 = &g_77;
                int16_t **l_224[3];
                int32_t l_236 = 0;
                uint8_t *l_239 = &g_240[5];
                int32_t *l_255 = &l_236;
                int32_t *l_256[2];
                int i;
                for (i = 0; i < 3; i++)
                    l_224[i] = &l_225;
                for (i = 0; i < 2; i++)
                    l_256[i] = &g_47[0][4];
                (*g_7) = ((safe_div_func_uint8_t_u_u(((*l_239) |= (!((safe_add_func_int8_t_s_s(g_47[1][6], (safe_sub_func_int16_t_s_s(((g_238 = ((*l_225) ^= (safe_add_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_s((++(*l_218)), (p_21 == ((l_226 = (void*)0) == (l_228[0][0] = (l_227 = l_227)))))) , ((safe_add_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u((p_21 , l_233[0]), (safe_lshift_func_int16_t_s_s((g_74 || g_74), ((g_44 = 4294967291U) || g_47[3][2]))))), l_236)) | l_237)), g_46)))) , g_46), p_21)))) & l_233[0]))), p_22)) , 0xC2623A6D);
                l_257 &= ((*l_255) ^= ((safe_div_func_int16_t_s_s(((*l_225) = (safe_mod_func_uint16_t_u_u(((0x22 >= ((*g_193) != (safe_div_func_uint32_t_u_u(((safe_sub_func_int32_t_s_s(l_249[0][2], (safe_div_func_int8_t_s_s(0xEB, (l_237 ^= ((*g_7) < (safe_div_func_uint16_t_u_u(g_74, (g_44 && 1U))))))))) & ((((g_46 = (0xBB8DE72F | g_219)) == l_254) ^ 0x202A) != 65535U)), 0xBC98A1C9)))) == 0xE843), g_240[5]))), (-1))) & p_22));
            }
            for (g_74 = 10; (g_74 >= 22); g_74 = safe_add_func_int32_t_s_s(g_74, 1))
            { 
                int32_t *l_272 = &g_273;
                uint16_t *l_276 = &g_219;
                int16_t * const **l_281 = &g_279;
                int32_t l_284 = 7;
                int8_t *l_287 = &g_46;
                const int32_t l_289 = (-9);
                uint16_t *l_290 = (void*)0;
                uint16_t *l_291 = &g_292;
                p_22 = (safe_sub_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u(((safe_add_func_uint16_t_u_u(((*l_291) = (((*l_276) = (safe_rshift_func_int8_t_s_s((0xEFCC == (safe_sub_func_uint32_t_u_u((safe_rshift_func_int16_t_s_s((g_77 & (((*l_272) |= g_238) , (((((*g_7) |= (((*l_287) = (safe_add_func_uint16_t_u_u((((void*)0 != l_276) != (safe_add_func_uint16_t_u_u((((*l_281) = g_279) != &l_227), 0x3EBD))), ((safe_rshift_func_int8_t_s_s(((l_285 = l_284) & p_22), 2)) | g_286)))) == p_22)) & 9U) , 0x42A0) == g_273))), l_254)), l_288))), l_289))) & l_254)), p_21)) <= l_284), 0xF176)), p_22));
                if (p_21)
                    continue;
            }
            if (p_22)
                continue;
            return &g_3;
        }
        (*l_315) = (g_126[0] = ((((safe_lshift_func_uint16_t_u_u(0x0F0F, p_21)) , (safe_div_func_uint32_t_u_u(((safe_div_func_uint8_t_u_u(((safe_lshift_func_uint8_t_u_u(((safe_sub_func_uint8_t_u_u(l_249[0][2], ((**g_192) = 0xE0))) , ((safe_mod_func_int16_t_s_s(0xB12A, ((*l_313) = (safe_mod_func_uint32_t_u_u((safe_lshift_func_uint8_t_u_s(((*g_193) = (((((void*)0 == l_311[0][1][0]) , 65535U) > ((*l_227) ^= l_285)) < 0)), l_233[0])), l_312))))) & g_240[3])), 4)) || g_46), 0xC5)) | 0U), g_3))) , 4294967287U) , &g_47[2][2]));
    }
    // Affects only a local table, so nothing of it remains after the return.
    l_317[4][0][6] = &l_285;
    // Points into a static array, so the address stays valid after the call.
    return &g_47[1][6];
}



// Returns p_35 cut to int8_t, but also changes g_77, g_46 and the integer behind g_7. Called with
// 0 and 9, it stores 1 in g_77 and 0 in g_3.
static int8_t  func_34(uint32_t  p_35, int8_t  p_36)
{ 
    uint16_t l_66 = 1U;
    uint16_t *l_71 = &l_66;
    // Alias of l_66, which is rewritten inside the long expression below and read again right
    // after a comma operator, so the read sees the new value.
    int32_t l_72 = 0x45104F36;
    int8_t *l_73[4][4] = {{&g_46,&g_46,&g_46,&g_46},{&g_46,&g_46,&g_46,&g_46},{&g_46,&g_46,&g_46,&g_46},{&g_46,&g_46,&g_46,&g_46}};
    int32_t l_75 = 0x2C1E9780;
    // Receives the comparison of a shifted l_72 with l_75 and serves at once as a shift count.
    // l_72 has become 65535, which is -1 as int8_t, and -1 is less than 0x2C1E9780, so g_77
    // becomes 1.
    int16_t *l_76 = &g_77;
    int32_t *l_97 = &g_47[2][4];
    int8_t l_188[2];
    uint8_t **l_195 = &g_193;
    int i, j;
    for (i = 0; i < 2; i++)
        l_188[i] = 0;
    (*g_7) = ((safe_mul_func_int16_t_s_s((((((0x7F0A061F < (safe_sub_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_s(g_46, ((*l_76) = ((safe_lshift_func_int8_t_s_u((l_72 = (safe_unary_minus_func_uint16_t_u(((safe_div_func_int16_t_s_s(g_3, (safe_rshift_func_int8_t_s_s((p_36 = (safe_rshift_func_uint8_t_u_u((safe_lshift_func_int16_t_s_u(g_46, 12)), ((((-6) != (((*l_71) = (!((p_36 || l_66) < ((safe_mod_func_uint32_t_u_u(0xFA52E963, ((safe_div_func_uint32_t_u_u((g_3 & g_3), p_36)) , 0xEF28F0E4))) == g_47[1][6])))) | l_72)) , l_66) != (*g_7))))), g_74)))) < l_72)))), g_3)) < l_75)))), g_44))) <= g_3) && 4294967295U) & g_47[4][3]) < (*g_7)), 0x5634)) < (*g_7));
    // The body only declares locals, so the effect that lasts is the counter: g_46 ends at 4,
    // whatever it held before, and that 4 is hashed.
    for (g_46 = 0; (g_46 <= 3); g_46++)
    { 
        uint8_t l_99[9] = {0x3E,0x3E,0x3E,0x3E,0x3E,0x3E,0x3E,0x3E,0x3E};
        int32_t l_122 = (-2);
        uint32_t *l_141 = &g_44;
        int32_t l_182 = 0xC6E98D5F;
        int32_t **l_183 = &g_7;
        int i;
    }
    return p_35;
}





// Builds the CRC table first, runs func_1 and then hashes the globals in a fixed order. Because
// each step continues from the previous CRC, adding, dropping or moving a call gives a different
// checksum. Pointers such as g_7 and g_126 are left out; their addresses could differ between
// builds.
int main (void)
{
    int i, j;
    // Fixed at 0, so the index lines inside the hashing loops are not printed.
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    // The bounds 6 and 7 repeat the dimensions of g_47 and must follow them if the array changes.
    // Row by row order matters to the CRC.
    for (i = 0; i < 6; i++)
    {
        for (j = 0; j < 7; j++)
        {
            transparent_crc(g_47[i][j], "g_47[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_77, "g_77", print_hash_value);
    transparent_crc(g_138, "g_138", print_hash_value);
    transparent_crc(g_194, "g_194", print_hash_value);
    transparent_crc(g_199, "g_199", print_hash_value);
    transparent_crc(g_219, "g_219", print_hash_value);
    transparent_crc(g_238, "g_238", print_hash_value);
    for (i = 0; i < 9; i++)
    {
        transparent_crc(g_240[i], "g_240[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_273, "g_273", print_hash_value);
    transparent_crc(g_286, "g_286", print_hash_value);
    transparent_crc(g_292, "g_292", print_hash_value);
    transparent_crc(g_326, "g_326", print_hash_value);
    // Both elements still hold 0xF3D56852 here, since the path through func_1 passes over the code
    // that updates g_358[0].
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_358[i], "g_358[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_444, "g_444", print_hash_value);
    transparent_crc(g_516, "g_516", print_hash_value);
    // Inverts the running value, the closing step of standard CRC-32, before it is reported.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
