// Options:   --seed 2005 --no-unions --no-bitfields --no-packed-struct --no-longlong --no-math64 --no-argc --concise --max-funcs 5 --max-block-depth 3 -o /work/wt-verify/build/tests/differential/hunt/seed_2005.c

#define NO_LONGLONG

#include "csmith.h"


// Evaluates a web of global integers and pointers and reduces the integers to one checksum, so
// that two builds can be compared by a single number. main sets up the CRC table, calls func_1,
// feeds the integer globals to the checksum in a fixed order and then reports it. func_1 reads
// g_333 and writes no global, so the sum is taken over the initial values. The other functions
// work on the same globals, mostly through pointer chains such as g_25 to g_4, which means that a
// store through one name can show up under another. Their results depend on the safe_* wrappers,
// which give a defined value where plain C arithmetic would not.
static long __undefined;



// The constant is above INT32_MAX, so the conversion to int32_t wraps on the usual two's
// complement targets: 0xE0CF5720 is 3771684640, and subtracting 2^32 gives -523282656. Used as an
// unsigned shift count it is far beyond 31, and the safe shift wrappers then return their left
// operand unshifted.
static volatile int32_t g_2 = 0xE0CF5720;
static int32_t g_4 = 1;
static int32_t g_16 = 0xCDA2AE7B;
// Shared cursor that starts at g_4 but is retargeted or set to null by func_6, func_11 and
// func_17. Check which of them ran last before dereferencing it.
static int32_t *g_25 = &g_4;
// All six entries hold the address of g_25 itself, not of its target, so retargeting g_25 changes
// what every entry leads to.
static int32_t **g_24[6] = {&g_25,&g_25,&g_25,&g_25,&g_25,&g_25};
static int32_t g_30 = 0x56718E50;
// The first two dimensions have size 1, so their only valid index is 0; the third runs from 0 to
// 7. func_6 indexes this array with loop counters and keeps to those limits.
static const int32_t *g_29[1][1][8] = {{{&g_30,&g_30,&g_30,&g_30,&g_30,&g_30,&g_30,&g_30}}};
// Points into the middle of g_29, at its third slot. func_22 replaces it with null, after which
// *g_28 must not be evaluated.
static const int32_t **g_28 = &g_29[0][0][2];
// The volatile here applies to the array elements, so each access to an element is a real load.
// The pointers they lead to, such as g_28, are ordinary objects.
static const int32_t *** volatile g_27[7][10] = {{&g_28,&g_28,&g_28,&g_28,&g_28,(void*)0,(void*)0,&g_28,(void*)0,(void*)0},{(void*)0,&g_28,&g_28,&g_28,(void*)0,&g_28,&g_28,(void*)0,(void*)0,&g_28},{&g_28,&g_28,&g_28,&g_28,&g_28,&g_28,(void*)0,&g_28,(void*)0,&g_28},{&g_28,&g_28,&g_28,&g_28,&g_28,&g_28,&g_28,(void*)0,(void*)0,(void*)0},{&g_28,(void*)0,&g_28,&g_28,&g_28,&g_28,(void*)0,&g_28,&g_28,(void*)0},{&g_28,(void*)0,&g_28,&g_28,(void*)0,&g_28,&g_28,(void*)0,&g_28,&g_28},{&g_28,&g_28,&g_28,(void*)0,(void*)0,(void*)0,(void*)0,&g_28,&g_28,&g_28}};
static const int32_t *** volatile g_32[5][2][1] = {{{&g_28},{&g_28}},{{&g_28},{&g_28}},{{&g_28},{&g_28}},{{&g_28},{&g_28}},{{&g_28},{&g_28}}};
static const int32_t *** volatile g_33[9][5][3] = {{{&g_28,&g_28,&g_28},{(void*)0,&g_28,&g_28},{&g_28,&g_28,&g_28},{&g_28,(void*)0,&g_28},{&g_28,&g_28,&g_28}},{{(void*)0,&g_28,(void*)0},{&g_28,&g_28,&g_28},{&g_28,&g_28,&g_28},{(void*)0,&g_28,&g_28},{&g_28,&g_28,&g_28}},{{&g_28,&g_28,&g_28},{(void*)0,&g_28,&g_28},{&g_28,&g_28,(void*)0},{&g_28,&g_28,&g_28},{&g_28,(void*)0,&g_28}},{{&g_28,&g_28,&g_28},{&g_28,&g_28,&g_28},{&g_28,(void*)0,&g_28},{&g_28,&g_28,&g_28},{&g_28,&g_28,(void*)0}},{{&g_28,(void*)0,&g_28},{&g_28,&g_28,&g_28},{(void*)0,&g_28,&g_28},{&g_28,&g_28,&g_28},{&g_28,(void*)0,&g_28}},{{&g_28,&g_28,&g_28},{(void*)0,&g_28,(void*)0},{&g_28,&g_28,&g_28},{&g_28,&g_28,&g_28},{(void*)0,&g_28,&g_28}},{{&g_28,&g_28,&g_28},{&g_28,&g_28,&g_28},{(void*)0,&g_28,&g_28},{&g_28,&g_28,(void*)0},{&g_28,&g_28,&g_28}},{{&g_28,(void*)0,&g_28},{&g_28,&g_28,&g_28},{&g_28,&g_28,&g_28},{&g_28,(void*)0,&g_28},{&g_28,&g_28,&g_28}},{{&g_28,&g_28,(void*)0},{&g_28,(void*)0,&g_28},{&g_28,&g_28,&g_28},{(void*)0,&g_28,&g_28},{&g_28,&g_28,&g_28}}};
static const int32_t *** volatile g_34[7] = {&g_28,&g_28,&g_28,&g_28,&g_28,&g_28,&g_28};
static const int32_t *** const  volatile g_35 = (void*)0;
static uint32_t g_39 = 0x2324067B;
static uint16_t g_45 = 0x5BE7;
static uint16_t g_48 = 0x369D;
// No function assigns it, so it stays at 0x5845, which is nonzero. func_6 relies on that in a ||
// whose right side holds several stores.
static int16_t g_55 = 0x5845;
static int8_t g_65 = 0;
// Reachable by name, through g_278 and g_277, and through l_98 in func_6. It also serves as a loop
// counter there, so a write through any of these aliases would change the iteration count.
static uint8_t g_99 = 0x15;
static int32_t g_119 = 0xD5DA263B;
// The pointer is volatile and its target is not: each use of *g_118 reloads the pointer, while
// g_119 itself may be cached by the compiler.
static int32_t * volatile g_118 = &g_119;
static int32_t g_135 = 1;
// Starts at 0 and is decremented in func_6. Being unsigned and 16 bits wide, it wraps to 65535 on
// the first decrement.
static volatile uint16_t g_214 = 0U;
static int32_t ** volatile g_230[3][2] = {{&g_25,&g_25},{&g_25,&g_25},{&g_25,&g_25}};
// The pointer is const but the int is not, so g_30 can be modified through it while the binding to
// g_30 cannot change.
static int32_t * const g_266 = &g_30;
static int32_t * const *g_265[5][7][6] = {{{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266}},{{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266}},{{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266}},{{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266}},{{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266},{&g_266,&g_266,&g_266,&g_266,&g_266,&g_266}}};
// Three dereferences are needed to reach a value: *g_264 is &g_266, **g_264 is &g_30 and ***g_264
// is g_30.
static int32_t * const **g_264 = &g_265[2][3][0];
static uint16_t g_275 = 6U;
static uint8_t *g_278 = &g_99;
// Double indirection to g_99: *g_277 is g_278 and **g_277 is g_99.
static uint8_t **g_277 = &g_278;
// Every slot starts as the address of g_39. func_6 clears slot [3][0][1], so later readers must
// not assume that all slots are non-null.
static uint32_t *g_286[4][8][2] = {{{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39}},{{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39}},{{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39}},{{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39},{&g_39,&g_39}}};
// Unsigned elements keep 0xA0 and 0xD2 at 160 and 210 instead of turning negative. func_1 returns
// element [3][0], and main checksums all twelve elements.
static uint8_t g_333[6][2] = {{0xA0,0xD2},{0xD2,0xA0},{0xD2,0xD2},{0xA0,0xD2},{0xD2,0xA0},{0xD2,0xD2}};
static int32_t g_337 = (-2);
// Volatile pointer to g_337. func_6 stores through it and later tests the same value to decide
// whether the rest of a loop body runs.
static int32_t * volatile g_336 = &g_337;
static int32_t ***g_350[8] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
// Starts at g_24[1], so the full chain is g_24[1], then g_25, then g_4.
static int32_t ***g_351 = &g_24[1];
static int32_t **g_364 = &g_25;
// One level above g_364, which holds the address of g_25; writing **g_363 would therefore retarget
// g_25.
static int32_t *** volatile g_363 = &g_364;
static int8_t g_387 = 6;
static volatile uint16_t * volatile * const  volatile g_422 = (void*)0;
static uint16_t g_472 = 0xB29C;
static uint8_t *** volatile g_476[7][6][4] = {{{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,(void*)0,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,(void*)0,&g_277}},{{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,(void*)0,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,(void*)0,&g_277}},{{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,(void*)0,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,(void*)0,&g_277}},{{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,(void*)0,(void*)0,&g_277},{(void*)0,&g_277,(void*)0,&g_277},{&g_277,&g_277,&g_277,&g_277}},{{&g_277,(void*)0,(void*)0,&g_277},{(void*)0,&g_277,&g_277,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,(void*)0,&g_277,&g_277},{(void*)0,&g_277,(void*)0,&g_277},{&g_277,&g_277,&g_277,&g_277}},{{&g_277,(void*)0,(void*)0,&g_277},{(void*)0,&g_277,(void*)0,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,(void*)0,(void*)0,&g_277},{(void*)0,&g_277,&g_277,&g_277},{&g_277,&g_277,&g_277,&g_277}},{{&g_277,(void*)0,&g_277,&g_277},{(void*)0,&g_277,(void*)0,&g_277},{&g_277,&g_277,&g_277,&g_277},{&g_277,(void*)0,(void*)0,&g_277},{(void*)0,&g_277,(void*)0,&g_277},{&g_277,&g_277,&g_277,&g_277}}};
static uint8_t *** volatile g_477 = &g_277;
static int32_t *g_542 = &g_30;
static int32_t **g_541 = &g_542;
// A second chain, separate from g_25, that ends at g_30 by way of g_541 and g_542.
static int32_t ***g_540 = &g_541;



// These prototypes fix the signatures before any body appears. The position of const matters:
// func_11 returns a pointer through which the inner pointer cannot be reassigned, whereas func_6
// returns one that allows it.
static uint32_t  func_1(void);
static int32_t ** func_6(const int32_t * p_7, uint16_t  p_8, int32_t * const * const  p_9);
static int32_t * const * func_11(int32_t  p_12, int32_t ** p_13, uint32_t  p_14);
static int32_t  func_17(int32_t  p_18);
static uint8_t  func_22(int32_t ** p_23);




// Its locals take the addresses of g_4, g_119 and g_275, but nothing is stored through them, which
// leaves the globals at their initial values for the checksum in main.
static uint32_t  func_1(void)
{ 
    int32_t *l_3 = &g_4;
    int32_t **l_5 = &l_3;
    int32_t l_10 = 0x16DB6D03;
    int32_t *l_367 = (void*)0;
    int32_t * const l_368 = &g_119;
    uint16_t *l_373 = &g_275;
    const int32_t l_383 = 0x3804D239;
    // Left uninitialised here because the loop below sets all four entries to null before the
    // function returns.
    int32_t **l_411[4];
    int32_t l_417 = 0x915BA3D9;
    uint16_t l_419 = 1U;
    uint32_t l_451 = 0x5EBDB019;
    int8_t **l_502 = (void*)0;
    int8_t ***l_501 = &l_502;
    uint8_t l_513 = 1U;
    int32_t l_524 = 7;
    int32_t l_525[7][6] = {{(-2),0xBAD995EE,0xBAD995EE,(-2),0xBAD995EE,0xBAD995EE},{(-2),0xBAD995EE,0xBAD995EE,(-2),0xBAD995EE,0xBAD995EE},{(-2),0xBAD995EE,0xBAD995EE,(-2),0xBAD995EE,0xBAD995EE},{(-2),0xBAD995EE,0xBAD995EE,(-2),0xBAD995EE,0xBAD995EE},{(-2),0xBAD995EE,0xBAD995EE,(-2),0xBAD995EE,0xBAD995EE},{(-2),0xBAD995EE,0xBAD995EE,(-2),0xBAD995EE,0xBAD995EE},{(-2),0xBAD995EE,0xBAD995EE,(-2),0xBAD995EE,0xBAD995EE}};
    int32_t *l_535 = (void*)0;
    int i, j;
    for (i = 0; i < 4; i++)
        l_411[i] = (void*)0;
    // Row 3 is {0xA0, 0xD2}, so the result is 0xA0, widened without sign extension to 160.
    return g_333[3][0];
}



// Branches on the value behind p_9. p_9, *p_9 and g_25 must be non-null on entry, because the
// first condition dereferences them. If **p_9 is 0 the result is &g_25; if it is nonzero, **p_9 is
// set to 0 and the result is null. Either way it changes globals as it goes, among them g_25, g_45
// and g_99, so callers should reread anything they cached.
static int32_t ** func_6(const int32_t * p_7, uint16_t  p_8, int32_t * const * const  p_9)
{ 
    int16_t l_94 = 0x1D01;
    // Alias of l_94, so assignments to *l_95 inside the long expressions change l_94. A later loop
    // also uses l_94 as its counter.
    int16_t *l_95 = &l_94;
    int32_t *l_97 = &g_30;
    // Constantly equal to &l_97, which makes the comparison l_96 != &l_97 in the first condition
    // yield 0.
    int32_t ** const l_96 = &l_97;
    uint8_t *l_98 = &g_99;
    int32_t l_100 = 0x98491658;
    // Negative on purpose of the outcome below: a comparison result of 0 or 1 is never less than
    // -4, so the test against l_101 gives 0.
    int8_t l_101 = (-4);
    int32_t l_188 = 1;
    int32_t l_189 = 0x4BAB51E1;
    int32_t l_192 = 1;
    int32_t l_193 = (-5);
    int32_t l_198 = 0x81E2E159;
    int32_t l_199 = (-1);
    int32_t l_200[7][3][5] = {{{0xD5D44740,0x06473C29,(-6),0x8EEEFA9E,(-6)},{0x0A0A01A8,0x0A0A01A8,0xD67C1E16,0xC3E52C18,(-7)},{0x06473C29,0xD5D44740,0xD5D44740,0x06473C29,(-6)}},{{0x9DAB1EBA,0xC3E52C18,0x152E22B5,0x152E22B5,0xC3E52C18},{(-6),0xD5D44740,(-1),0x5FEC9D84,0x5FEC9D84},{(-1),0x0A0A01A8,(-1),0x152E22B5,0xD67C1E16}},{{0x8EEEFA9E,0x06473C29,0x5FEC9D84,0x06473C29,0x8EEEFA9E},{(-1),0x9DAB1EBA,0x0A0A01A8,0xC3E52C18,0x0A0A01A8},{(-6),(-6),0x5FEC9D84,0x8EEEFA9E,0x929077F6}},{{0x9DAB1EBA,(-1),(-1),0x9DAB1EBA,0x0A0A01A8},{0x06473C29,0x8EEEFA9E,(-1),(-1),0x8EEEFA9E},{0x0A0A01A8,(-1),0x152E22B5,0xD67C1E16,0xD67C1E16}},{{0xD5D44740,(-6),0xD5D44740,0x5FEC9D84,(-6)},{0x152E22B5,(-1),0x0A0A01A8,(-1),0x152E22B5},{0x8EEEFA9E,0xD5D44740,0x929077F6,(-1),0x929077F6}},{{(-7),(-7),0x0A0A01A8,0x152E22B5,0x9DAB1EBA},{0xD5D44740,0x8EEEFA9E,0x8EEEFA9E,0xD5D44740,0x929077F6},{(-1),0x152E22B5,0xD67C1E16,0xD67C1E16,0x152E22B5}},{{0x929077F6,0x8EEEFA9E,0x5FEC9D84,(-6),(-6)},{0xC3E52C18,(-7),0xC3E52C18,0xD67C1E16,0x0A0A01A8},{(-1),0xD5D44740,(-6),0xD5D44740,(-1)}}};
    int8_t l_228[10] = {0x09,5,0x09,5,0x09,5,0x09,5,0x09,5};
    uint32_t l_232 = 0U;
    // Alias of the global g_25, not of a local, so returning it hands the caller a pointer that
    // stays valid after the function ends.
    int32_t **l_247 = &g_25;
    int32_t **l_269 = &l_97;
    int32_t ***l_268 = &l_269;
    int32_t **l_309 = (void*)0;
    int8_t l_335 = 0x5E;
    int i, j, k;
    // The left side always works out to 0, since (g_30 == 1) < l_101 is false and 0 survives the
    // shift and the multiplication. The branch is therefore taken exactly when **p_9 is 0. The
    // side effects still matter: g_99 is XORed with 1 if **p_9 equals g_30, so 0x15 would become
    // 0x14; l_94 takes the low byte of p_8 as a signed value, because the divisor is 0 and the
    // safe division then returns its dividend; and l_100 becomes a 16-bit value shifted right by
    // 7, at most 511.
    if (((safe_mul_func_uint8_t_u_u((safe_lshift_func_uint16_t_u_u(((((0x48 == ((l_100 = (safe_rshift_func_uint16_t_u_s((safe_div_func_uint32_t_u_u((safe_sub_func_uint32_t_u_u(p_8, (safe_sub_func_uint16_t_u_u((safe_mod_func_uint8_t_u_u((((safe_sub_func_int16_t_s_s(((((*l_98) ^= (((**p_9) | ((((*l_95) = (safe_div_func_int8_t_s_s(p_8, (safe_rshift_func_int8_t_s_u(((safe_sub_func_uint8_t_u_u(g_2, g_55)) != ((&g_65 != (void*)0) & l_94)), 3))))) , l_96) != &l_97)) == g_30)) > 0x02) > 0x7E), p_8)) & 4294967289U) != 0U), l_100)), 0x95E9)))), (*g_25))), 7))) || (-5))) , g_30) == 1) < l_101), p_8)), 0xEF)) == (**p_9)))
    { 
        int32_t l_117 = 1;
        uint32_t l_178 = 1U;
        int32_t l_187 = (-1);
        int32_t l_194 = 0x35A66D9C;
        int32_t l_196 = 0x65100A8E;
        int32_t l_202 = 0;
        int32_t l_204 = 0;
        int32_t l_208 = 0xCA2208B1;
        int32_t l_209[9][3][9] = {{{0x4250A066,0,0,1,0x91DAD446,1,0x91DAD446,1,0},{0x89643325,0x89643325,0xC1BD2060,0x5BBAC08D,9,0x154CFA01,0xCB9E567A,0x8B0DAE1A,0x91DAD446},{0x9F1F9AA6,0x0B69C918,0x9161BFE2,0x83E3D19D,0xE90BC4DB,0x09528B97,8,0x663A1CFE,0x0B69C918}},{{1,1,0xC1BD2060,1,1,0x05DE9894,0x99874E0D,0xBF67AC45,0x8DD369A3},{0x048C9AB8,(-1),0,(-9),(-7),(-1),3,0x9F1F9AA6,0x8B0DAE1A},{6,0,0xD1F71830,(-7),0x54B99910,(-9),1,0,0x9F1F9AA6}},{{1,0,0x05DE9894,0xD9B6EF0C,1,0xC6D7EFAD,(-1),1,(-1)},{1,8,1,0x4250A066,0x9161BFE2,1,0x04CC397E,0x19D59602,0x4C50FFC1},{0x8B0DAE1A,3,0x54B99910,(-5),0x7FC44ED0,0x154CFA01,(-7),0xE90BC4DB,1}},{{0x29A5E111,0xD7ECCB46,0x8B0DAE1A,(-5),0x18D6AC7D,0xB8FD3D11,0x9F1F9AA6,8,0xA93248AE},{(-5),1,1,0x4250A066,1,(-10),1,1,1},{8,0x91DAD446,9,0xD9B6EF0C,0x39877D17,0xDB1DBA8B,1,0x4C50FFC1,0x04CC397E}},{{(-5),0x4C50FFC1,0x5211CC2D,(-7),1,0x99874E0D,6,(-9),1},{0x35C160B9,0x1F966EF2,0x99874E0D,(-9),0xD1844186,0xD7ECCB46,0x5431B45E,0xD7ECCB46,0xD1844186},{1,1,1,1,0x04CC397E,0x83E3D19D,0x8B0DAE1A,0xA93248AE,0}},{{1,6,1,0x83E3D19D,0xB8FD3D11,(-10),0,0,0x8687C02B},{(-7),1,0x00725069,0x4D16431F,4,0x4C50FFC1,(-5),0x828677C6,0x048C9AB8},{0xD1F71830,0,0x9161BFE2,0,3,1,0xCB9E567A,0x8B598ADC,0x663A1CFE}},{{(-1),0x8687C02B,0,(-1),3,0x04CC397E,0x73C660A7,(-5),0x32F6BFA9},{(-7),(-5),1,0x8B0DAE1A,1,1,(-1),9,(-5)},{0xEDBF87B3,1,(-1),0x39877D17,0x21E530D1,0,0x8B0DAE1A,0x663A1CFE,(-10)}},{{0,0x1F966EF2,1,0x9F1F9AA6,0x7FC44ED0,(-10),0,0x4C50FFC1,(-5)},{0x03A7F7B8,0xB9006AC6,0x04CC397E,0x99874E0D,1,(-10),2,0x9047C073,(-7)},{(-1),0x9F1F9AA6,0x323BEAA7,0x93405E96,9,0,(-5),(-1),0x29A5E111}},{{0x21E530D1,0x048C9AB8,2,0,0x93405E96,1,0xC1BD2060,0x99874E0D,8},{(-5),0x00725069,(-1),(-9),0x8B0DAE1A,0x04CC397E,(-1),0x5BBAC08D,0},{0x9680E614,0,(-1),1,0x89643325,1,0x1F966EF2,0x8687C02B,0x1F966EF2}}};
        int32_t l_213 = (-2);
        int32_t **l_221 = &g_25;
        int i, j, k;
        // Clears in l_100 the bits that are set in g_4 % 0x67DE. With g_4 at 1 the remainder is 1,
        // so only bit 0 is cleared.
        l_100 &= (~(safe_mod_func_int16_t_s_s(g_4, 0x67DE)));
        // g_2 is nonzero at start, so p_8 decides: a nonzero p_8 takes the arithmetic path, and 0
        // takes the path that clears g_25.
        if ((g_2 && p_8))
        { 
            // Gives the next expression access to g_39, which receives an 8-bit quotient. That
            // expression also sets **p_9 to 0, because 6 >= 0x68F7 is false. Its || with a nonzero
            // constant yields 1, so g_119 becomes (1 << p_8) + 1: p_8 = 3 gives 9. From p_8 = 16
            // upwards the safe shift returns 1 unchanged and g_119 becomes 2.
            uint32_t *l_114 = &g_39;
            (*g_118) = (safe_add_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u((((safe_rshift_func_int16_t_s_u(g_99, 9)) >= (~(((*l_114) = (safe_div_func_uint8_t_u_u(p_8, (g_45 & l_101)))) & ((**p_9) = (6 >= (safe_lshift_func_int16_t_s_u((((void*)0 == &p_8) , 0x68F7), ((void*)0 == &l_100)))))))) || 4294967291U), p_8)), l_117));
        }
        else
        { 
            const int32_t l_120 = 0xE5BE97C1;
            int32_t l_134[8][5][6] = {{{(-1),1,0xD86AEC8E,0x90A7DF4B,0x480F4B2D,(-1)},{0x7504BC89,1,0xF9FB1DD7,0x90A7DF4B,1,0xD86AEC8E},{(-1),(-1),1,0xD86AEC8E,5,0xA0EAAE7D},{0x7580B265,0x480F4B2D,0xD86AEC8E,0x1E1CB093,0xBBDCB972,0x7580B265},{0x7580B265,1,0xC9044C33,0xD86AEC8E,0x71DC5CD9,0x1E1CB093}},{{(-1),5,0x7504BC89,0x90A7DF4B,(-1),0xA0EAAE7D},{0x7504BC89,0xBBDCB972,0x90A7DF4B,0x90A7DF4B,0xBBDCB972,0x7504BC89},{(-1),0x71DC5CD9,0xF9FB1DD7,0xD86AEC8E,0x7A524CF1,0x07E14A34},{0x7580B265,(-1),0x7504BC89,0x1E1CB093,(-6),0xC9044C33},{0x7580B265,0xBBDCB972,0x1E1CB093,0xD86AEC8E,0x480F4B2D,0x7580B265}},{{(-1),0x7A524CF1,5,0x90A7DF4B,0x71DC5CD9,0x07E14A34},{0x7504BC89,(-6),1,0x90A7DF4B,(-6),5},{(-1),0x480F4B2D,0x90A7DF4B,0xD86AEC8E,1,(-1)},{0x7580B265,0x71DC5CD9,5,0x1E1CB093,1,0x1E1CB093},{0x7580B265,(-6),0x8A5FABF0,(-4),0xC9044C33,0x16DD76C8}},{{(-10),0xD86AEC8E,(-4),9,0x1E1CB093,(-10)},{0xC7A7D0CF,(-1),0x3445DC91,9,(-1),(-4)},{(-10),0xC9044C33,0x36C1642D,(-4),5,0x13BA8272},{0x8A5FABF0,0x1E1CB093,(-4),(-4),0x07E14A34,0x8A5FABF0},{0x8A5FABF0,(-1),0x16DD76C8,(-4),0x7580B265,(-4)}},{{(-10),5,0xC7A7D0CF,9,0xC9044C33,0x13BA8272},{0xC7A7D0CF,0x07E14A34,9,9,0x07E14A34,0xC7A7D0CF},{(-10),0x7580B265,0x3445DC91,(-4),0x7504BC89,0xCC00BB04},{0x8A5FABF0,0xC9044C33,0xC7A7D0CF,(-4),0xA0EAAE7D,0x16DD76C8},{0x8A5FABF0,0x07E14A34,(-4),(-4),0x1E1CB093,0x8A5FABF0}},{{(-10),0x7504BC89,(-10),9,0x7580B265,0xCC00BB04},{0xC7A7D0CF,0xA0EAAE7D,0x36C1642D,9,0xA0EAAE7D,(-10)},{(-10),0x1E1CB093,9,(-4),0xD86AEC8E,(-10)},{0x8A5FABF0,0x7580B265,(-10),(-4),(-1),(-4)},{0x8A5FABF0,0xA0EAAE7D,0x8A5FABF0,(-4),0xC9044C33,0x16DD76C8}},{{(-10),0xD86AEC8E,(-4),9,0x1E1CB093,(-10)},{0xC7A7D0CF,(-1),0x3445DC91,9,(-1),(-4)},{(-10),0xC9044C33,0x36C1642D,(-4),5,0x13BA8272},{0x8A5FABF0,0x1E1CB093,(-4),(-4),0x07E14A34,0x8A5FABF0},{0x8A5FABF0,(-1),0x16DD76C8,(-4),0x7580B265,(-4)}},{{(-10),5,0xC7A7D0CF,9,0xC9044C33,0x13BA8272},{0xC7A7D0CF,0x07E14A34,9,9,0x07E14A34,0xC7A7D0CF},{(-10),0x7580B265,0x3445DC91,(-4),0x7504BC89,0xCC00BB04},{0x8A5FABF0,0xC9044C33,0xC7A7D0CF,(-4),0xA0EAAE7D,0x16DD76C8},{0x8A5FABF0,0x07E14A34,(-4),(-4),0x1E1CB093,0x8A5FABF0}}};
            int32_t l_137 = 0x2E95C991;
            uint32_t l_174 = 0xFE3370E5;
            int i, j, k;
            // l_120 is a nonzero constant, so this branch is the one that runs.
            if (l_120)
            { 
                // Alias used to set g_25 to null. The order of the three stores below matters:
                // *g_25 is still dereferenced by the second one, and the third removes its target.
                // After that g_25 stays null until it is reloaded from *p_9.
                int32_t **l_121 = &g_25;
                uint16_t *l_136[7] = {&g_48,&g_45,&g_48,&g_48,&g_45,&g_48,&g_48};
                int i;
                (**p_9) = 0x04FE417B;
                (*g_25) ^= 0;
                (*l_121) = (void*)0;
                // g_55 is nonzero, so the || stops at once and the assignments to l_100, g_135,
                // l_94 and l_134 on its right are not executed. What remains is ~(1 & -2), which
                // is ~0, so l_137 is -1. Changing g_55 to 0 would switch those stores on.
                l_137 = (~((g_55 || ((((safe_rshift_func_int8_t_s_u((safe_sub_func_int16_t_s_s((safe_mod_func_uint32_t_u_u(0xD606170A, ((safe_mod_func_int16_t_s_s(0x04F9, (+((p_8 && g_48) | ((p_8 >= ((l_100 = (((g_135 = ((*l_95) = ((l_134[0][1][5] = 1U) , ((void*)0 != p_7)))) == l_101) | 4294967291U)) && g_135)) && 0x4CE563FE))))) , l_94))), p_8)), p_8)) >= (-7)) || l_120) <= l_120)) & (-2)));
            }
            else
            { 
                uint32_t l_142 = 0x74F07DEA;
                uint32_t *l_143 = &g_39;
                int32_t l_152 = (-5);
                int32_t *l_153 = &g_4;
                int32_t *l_154 = &g_135;
                int32_t *l_155 = (void*)0;
                int32_t *l_156 = &l_134[5][0][5];
                int32_t *l_157 = &l_134[5][1][4];
                int32_t *l_158 = &l_134[4][2][2];
                int32_t *l_159 = &l_137;
                int32_t *l_160 = &l_100;
                int32_t *l_161 = &l_100;
                int32_t *l_162 = &l_100;
                int32_t *l_163 = &l_137;
                int32_t *l_164 = (void*)0;
                int32_t *l_165 = &g_119;
                int32_t *l_166 = &l_134[3][3][1];
                int32_t *l_167 = &l_134[5][2][4];
                int32_t *l_168 = &g_119;
                int32_t *l_169 = &l_117;
                int32_t *l_170 = (void*)0;
                int32_t *l_171 = &l_152;
                int32_t *l_172 = &g_119;
                int32_t *l_173[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_173[i] = &g_119;
                (*g_25) = (safe_mod_func_uint32_t_u_u(((*l_143) = ((safe_mod_func_int16_t_s_s(l_142, l_100)) >= (**p_9))), (safe_lshift_func_int8_t_s_u(p_8, (safe_mul_func_int16_t_s_s(((l_117 & (safe_rshift_func_uint8_t_u_u(p_8, 3))) != (safe_mul_func_uint16_t_u_u((((g_45 = ((-2) ^ l_142)) || ((p_8 <= g_99) < (*g_25))) >= 0x3B51), 0))), p_8))))));
                l_174++;
            }
        }
        // Ends within two passes despite the limit of 5. On the first, l_178 drops from 1 to 0 and
        // the else branch runs, which either breaks out or continues. On the second, l_178 is back
        // at 1, g_25 is loaded from *p_9 and the function returns.
        for (l_117 = 1; (l_117 <= 5); l_117 += 1)
        { 
            uint8_t **l_177 = &l_98;
            int32_t l_190 = 0xF4BA2F90;
            int8_t l_191 = 1;
            int32_t l_195 = 2;
            int32_t l_197 = 1;
            int32_t l_201 = 0;
            int32_t l_203 = 0xB025A470;
            int32_t l_205 = 0xEFAA5275;
            int32_t l_206 = (-10);
            int32_t l_207 = 0x9C3BED82;
            int32_t l_210 = 1;
            int32_t l_211 = 0x16B288F3;
            int32_t l_212[7] = {0xFF979C34,0xFF979C34,0x383A0FE8,0xFF979C34,0xFF979C34,0x383A0FE8,0xFF979C34};
            int i;
            // Runs exactly once and leaves p_8 at 1, overwriting the caller's argument. The code
            // after this loop depends on that value.
            for (p_8 = 0; (p_8 <= 0); p_8 += 1)
            { 
                p_7 = (*p_9);
            }
            // l_177 points at l_98, so the inner assignment stores l_98 into itself. It is
            // non-null, so the XOR with 1 toggles l_178 between 0 and 1 on each pass.
            if ((l_178 ^= (((*l_177) = l_98) != (void*)0)))
            { 
                int8_t l_179 = 9;
                int32_t **l_180 = &g_25;
                int i;
                // Local marker only; the statement that matters is the next one, which points g_25
                // at the target of *p_9 before the return below.
                l_179 = (-6);
                (*l_180) = (*p_9);
            }
            else
            { 
                int32_t *l_181 = &g_119;
                int32_t *l_182 = &g_119;
                int32_t *l_183 = &g_135;
                int32_t *l_184 = &g_119;
                int32_t *l_185 = &l_100;
                int32_t *l_186[7][6][6] = {{{&g_119,&g_4,&g_119,(void*)0,&g_135,&l_100},{(void*)0,&g_119,(void*)0,(void*)0,&g_4,(void*)0},{(void*)0,&g_119,&g_119,(void*)0,&g_135,&g_4},{&g_4,&g_4,(void*)0,&g_135,(void*)0,&g_119},{&g_4,&l_100,&g_4,&g_4,&l_100,&l_117},{(void*)0,&g_119,&g_119,&g_119,(void*)0,(void*)0}},{{&g_119,(void*)0,(void*)0,&g_119,&g_119,&g_119},{(void*)0,&l_117,&l_100,&g_4,&g_4,&l_100},{&g_4,&g_119,&g_119,(void*)0,&g_4,&l_100},{&l_100,&l_117,&g_119,&l_100,&g_119,&l_100},{&g_119,(void*)0,&l_117,(void*)0,(void*)0,&l_100},{&l_100,&g_119,&g_119,&g_4,&l_100,&l_100}},{{&g_119,&l_100,&g_119,&g_119,&g_119,&l_100},{&g_119,&l_100,&l_100,&g_4,&g_119,&g_119},{&l_100,&l_100,(void*)0,(void*)0,&l_117,(void*)0},{&g_119,&l_100,&g_119,&l_100,&g_119,&l_117},{&l_100,&l_100,&g_4,(void*)0,&g_119,&g_119},{&g_4,&l_100,&g_4,&g_4,&l_100,&l_117}},{{(void*)0,&g_119,&g_119,&g_119,(void*)0,(void*)0},{&g_119,(void*)0,(void*)0,&g_119,&g_119,&g_119},{(void*)0,&l_117,&l_100,&g_4,&g_4,&l_100},{&g_4,&g_119,&g_119,(void*)0,&g_4,&l_100},{&l_100,&l_117,&g_119,&l_100,&g_119,&l_100},{&g_119,(void*)0,&l_117,(void*)0,(void*)0,&l_100}},{{&l_100,&g_119,&g_119,&g_4,&l_100,&l_100},{&g_119,&l_100,&g_119,&g_119,&g_119,&l_100},{&g_119,&l_100,&l_100,&g_4,&g_119,&g_119},{&l_100,&l_100,(void*)0,(void*)0,&l_117,(void*)0},{&g_119,&l_100,&g_119,&l_100,&g_119,&l_117},{&l_100,&l_100,&g_4,(void*)0,&g_119,&g_119}},{{&g_4,&l_100,&g_4,&g_4,&l_100,&l_117},{(void*)0,&g_119,&g_119,&g_119,(void*)0,(void*)0},{&g_119,(void*)0,(void*)0,&g_119,&g_119,&g_119},{(void*)0,&l_117,&l_100,&g_4,&g_4,&l_100},{&g_4,&g_119,&g_119,(void*)0,&g_4,&l_100},{&l_100,&l_117,&g_119,&l_100,(void*)0,&g_4}},{{&g_119,(void*)0,&g_119,(void*)0,(void*)0,&g_4},{&g_119,&g_4,&g_119,&l_117,&g_4,(void*)0},{&g_135,&g_135,(void*)0,&g_119,(void*)0,&g_135},{&g_135,(void*)0,&g_4,&l_117,&g_119,&g_4},{&g_119,&g_4,(void*)0,(void*)0,&g_119,(void*)0},{&g_119,&g_4,(void*)0,&g_119,&g_119,&g_119}}};
                uint32_t l_217 = 0x506E0848;
                uint32_t l_218 = 0U;
                int i, j, k;
                // Volatile read and write; from 0 the counter wraps to 65535. This must come
                // before the break, since func_6 later adds g_214 to p_8.
                --g_214;
                // Tests g_119. Any nonzero value leaves the loop and goes on to the g_119 loop
                // below; this is the only way to reach the second half of the function.
                if ((*g_118))
                    break;
                // l_217 is a nonzero constant, so when g_119 is 0 control goes to the next pass,
                // where l_178 flips and the function returns.
                if (l_217)
                    continue;
                --l_218;
            }
            // Returns the value of l_221, the address of the static g_25, and not the address of
            // the local variable.
            return l_221;
        }
        // Steps through 0, 2, 4 and so on up to 26, which makes 14 passes, and leaves g_119 at 28.
        // Each pass ORs g_99 with a 0 or 1 shifted right by 9, which is 0, so g_99 keeps its
        // value; the lasting effect is that g_25 is reloaded from *p_9.
        for (g_119 = 0; (g_119 <= 27); g_119 = safe_add_func_int16_t_s_s(g_119, 2))
        { 
            uint8_t l_227 = 2U;
            uint8_t *l_229 = &l_227;
            int32_t **l_231 = &g_25;
            (*l_231) = (((*l_229) = ((*l_98) |= (safe_rshift_func_uint16_t_u_u((((~(3U == l_227)) != l_228[7]) >= p_8), 9)))) , (*p_9));
        }
    }
    else
    { 
        int32_t l_239 = 0;
        uint16_t *l_240 = &g_45;
        int8_t *l_242 = (void*)0;
        int8_t **l_241 = &l_242;
        // Alias of g_25. The long assignment below evaluates its left parts only for their side
        // effects, and the comma operator then makes *p_9 the stored value. On the way, a nonzero
        // g_45 is replaced by a 0 or 1 result. From here on **l_243, **l_247 and **p_9 read the
        // same int.
        int32_t **l_243 = &g_25;
        int32_t l_244 = (-1);
        uint32_t l_276 = 4294967295U;
        uint8_t **l_300 = &l_98;
        int32_t l_302 = (-1);
        (*l_243) = (((l_232 | p_8) >= (((&g_65 != ((*l_241) = (((safe_rshift_func_int16_t_s_u((((*g_25) < (-8)) | (g_45 && ((*l_240) = ((((safe_sub_func_int16_t_s_s((safe_sub_func_uint32_t_u_u((0xE4489FD1 < ((void*)0 == &g_25)), l_189)), l_239)) <= 0x8254) != g_99) && p_8)))), 1)) < p_8) , (void*)0))) || 0U) || 0xCAC4)) , (*p_9));
        // l_244 is still -1 here, so this branch is taken; it receives a new value only inside the
        // condition further down.
        if (l_244)
        { 
            const int16_t l_256 = 1;
            uint32_t *l_257 = &g_39;
            int32_t * const ***l_267 = &g_264;
            int32_t ****l_270 = &l_268;
            int32_t *l_271[2][5][8] = {{{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}}};
            uint16_t *l_272 = &g_48;
            uint16_t *l_273 = (void*)0;
            uint16_t *l_274[3][3] = {{&g_275,&g_275,&g_275},{&g_275,&g_275,&g_275},{&g_275,&g_275,&g_275}};
            int i, j, k;
            for (l_100 = 23; (l_100 <= (-22)); --l_100)
            { 
                return l_247;
            }
            // g_25 now leads to the nonzero **p_9, so the | makes the condition true and the
            // expression serves for its stores. g_45 becomes 0, since a remainder modulo 1 is 0;
            // g_48 takes g_99; g_39 becomes 0 or 1. l_276 is XORed with **l_243 % g_48 and its low
            // 16 bits go to p_8: with 1 and 0x15 the remainder is 1, l_276 becomes 0xFFFFFFFE and
            // p_8 becomes 0xFFFE.
            if (((**l_247) | (safe_add_func_uint32_t_u_u((safe_mod_func_uint32_t_u_u(((*l_257) = (((safe_mod_func_int16_t_s_s(g_135, (safe_rshift_func_int8_t_s_s(l_256, 7)))) ^ 0x6E) && g_214)), ((p_8 = (l_276 ^= (safe_mod_func_uint16_t_u_u((**l_243), ((*l_272) = (((p_8 & (l_244 = (safe_lshift_func_int16_t_s_s((((*l_240) &= (safe_mod_func_uint32_t_u_u((((*l_267) = g_264) == ((*l_270) = l_268)), 1U))) , g_99), p_8)))) , 0x086C) , g_99)))))) , (**l_243)))), (**l_247)))))
            { 
                uint32_t **l_285[6];
                int32_t l_301[6][5][8] = {{{1,0xECB42299,0x6A1491F0,0xAFC3802B,0x6FBC4005,(-10),1,0x4D695708},{0xECB42299,0x6A43F5A8,0x3C6FA893,(-7),0x0028899D,1,0x6A1491F0,(-10)},{1,(-10),1,0x3C6FA893,1,(-10),1,1},{0x3C6FA893,8,1,0x4F24E265,0xECB42299,0x6997B794,6,0x6A1491F0},{0x389D37C2,1,0x26CAD5DE,1,0xECB42299,0xC44B7573,0x6997B794,0x3C6FA893}},{{0x3C6FA893,6,0x6A43F5A8,0x6A1491F0,1,0,0,1},{1,1,1,1,0x0028899D,6,0x4D695708,1},{0xECB42299,1,1,6,0x6FBC4005,1,8,0x0028899D},{1,0xFB9119F9,1,0x4D695708,(-10),0x6A43F5A8,0x6997B794,8},{0x6997B794,0,0x22716C08,(-7),6,(-7),0x22716C08,0}},{{(-1),0x6A43F5A8,0xC44B7573,6,0x389D37C2,0x6997B794,0xAFC3802B,1},{(-7),0x3C6FA893,0x6A43F5A8,0xECB42299,(-1),0x4D695708,0xAFC3802B,1},{1,0xECB42299,0xC44B7573,0x6997B794,0x3C6FA893,0,0x22716C08,0x22716C08},{0x3C6FA893,0,0x22716C08,0x22716C08,0,0x3C6FA893,0x6997B794,0xC44B7573},{0,8,1,0xAFC3802B,0x4D695708,(-1),0xECB42299,0x6A43F5A8}},{{(-10),1,1,0xAFC3802B,0x6997B794,0x389D37C2,6,0xC44B7573},{0x4F24E265,0x6997B794,0,0x22716C08,(-7),6,(-7),0x22716C08},{8,0x6FBC4005,8,0x6997B794,0x6A43F5A8,(-10),0x4D695708,1},{0x389D37C2,(-10),0x0028899D,0xECB42299,1,0x22716C08,0x6A43F5A8,1},{0x389D37C2,(-8),0x3C6FA893,6,0x6A43F5A8,0x6A1491F0,1,0}},{{8,0x389D37C2,0xFB9119F9,(-7),(-7),0xFB9119F9,0x389D37C2,8},{0x4F24E265,0xAFC3802B,0x26CAD5DE,0x4D695708,0x6997B794,1,0,0x0028899D},{(-10),0xC44B7573,0x389D37C2,0x6A43F5A8,0x4D695708,1,1,0x3C6FA893},{0,0xAFC3802B,1,1,0,0xFB9119F9,0x26CAD5DE,0xFB9119F9},{0x3C6FA893,0x389D37C2,0,0x389D37C2,0x3C6FA893,0x6A1491F0,(-8),0x26CAD5DE}},{{1,(-8),6,0,(-1),0x22716C08,1,0x389D37C2},{(-7),(-10),6,1,0x389D37C2,(-10),(-8),1},{(-1),0x6FBC4005,0,0x26CAD5DE,6,6,0x26CAD5DE,0},{0x6997B794,0x6997B794,1,(-8),(-10),0x389D37C2,1,6},{1,1,0x389D37C2,1,0x22716C08,(-1),0,6}}};
                int8_t *l_303 = &l_228[7];
                uint8_t l_304 = 1U;
                // Its value 0 decides the result of the assignment below. **l_243 is nonzero, so
                // the inner || skips its right side, including the increment of *g_278. The
                // comparison chain then gives 1, and 1 == l_305 is 0, which turns all three
                // products into 0. **p_9 is thus set to 0, and g_286[3][0][1] is cleared as a side
                // effect.
                int32_t l_305 = 0;
                int i, j, k;
                for (i = 0; i < 6; i++)
                    l_285[i] = &l_257;
                (*l_243) = (*l_243);
                (**p_9) = (((void*)0 == g_277) | (safe_mul_func_int8_t_s_s((safe_mul_func_int8_t_s_s((safe_mul_func_int8_t_s_s((((((g_286[3][0][1] = (void*)0) != &g_39) <= (l_304 = (p_8 >= (1 & (safe_lshift_func_int16_t_s_u(((**l_243) || (((safe_div_func_int8_t_s_s((!(**l_247)), (safe_div_func_int32_t_s_s(((((safe_mod_func_uint16_t_u_u((((++(*g_278)) | ((safe_rshift_func_int8_t_s_u((((((((l_301[3][0][0] = ((void*)0 == l_300)) || l_302) == 65533U) ^ g_135) , l_303) == (*l_241)) || (**p_9)), p_8)) > p_8)) & (**l_247)), g_119)) , (void*)0) == &g_45) <= g_16), (*g_118))))) , (**g_277)) & 0x57)), 2)))))) != 0xB555794F) == l_305), g_275)), 7)), p_8)));
            }
            else
            { 
                int8_t l_306 = (-10);
                int32_t l_307 = 0;
                int32_t l_308[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_308[i] = 0x15AEF0DC;
                l_306 &= (**l_247);
                l_308[2] |= (l_307 &= (**p_9));
            }
            // l_309 is null, so a caller that passed a nonzero **p_9 must test the result before
            // dereferencing it.
            return l_309;
        }
        else
        { 
            return l_243;
        }
    }
    // Uses the global g_99 as counter, so g_278 and l_98 see each value. The limit of 6 keeps g_99
    // + 1 within the eight slots of g_29. The counter is left at 7, replacing whatever g_99 held
    // before.
    for (g_99 = 0; (g_99 <= 6); g_99 += 1)
    { 
        int32_t l_327 = 2;
        int32_t l_358 = 0xADC69FB1;
        // Nine passes, leaving g_135 at 10. The locals of this block are set up afresh on each
        // pass, so nothing kept in them carries over.
        for (g_135 = 1; (g_135 <= 9); g_135 += 1)
        { 
            // Filled with the largest 32-bit value; when passed as an 8-bit operand it is cut to
            // 0xFF.
            uint32_t l_334[9];
            int32_t **l_338 = &g_25;
            int16_t l_346 = 0xC255;
            int32_t l_352[9][10][2] = {{{0x76738694,(-1)},{(-3),9},{8,(-9)},{0x8C7CDE39,0x3008E048},{8,0xBA6022C0},{0,(-1)},{(-1),0},{(-3),0},{(-1),0x2A4D33EF},{1,0xC7FF37F0}},{{0x834EA352,0x834EA352},{0xD7813B1E,0},{(-9),0x6553E57C},{0xC5E9F970,0xCD38FB02},{0xEC21FAFC,0xC5E9F970},{1,(-3)},{1,0xC5E9F970},{0xEC21FAFC,0xCD38FB02},{0xC5E9F970,0x6553E57C},{(-9),0}},{{0xD7813B1E,0x834EA352},{0x834EA352,0xC7FF37F0},{1,0x2A4D33EF},{(-1),0},{(-3),0},{0,8},{0x955CDB52,0xB2CED66C},{0x1262438F,0x246F23CD},{0x2ED4B8A7,0},{(-9),0xB72E8EC5}},{{0,0x3008E048},{0,1},{0xB2CED66C,0xEC21FAFC},{0x6553E57C,0x955CDB52},{0x058D70E6,0x64237AA7},{0xC7C63CFC,(-1)},{0xB72E8EC5,0x717760F8},{(-1),0x38B6359D},{(-1),0x779C40D8},{0xC7FF37F0,5}},{{(-6),(-4)},{1,(-1)},{0,1},{0x1554C7FE,0x1262438F},{0xCD38FB02,(-1)},{8,0x76738694},{0x2A4D33EF,0},{(-1),0x632BCC5F},{0xBA9BF633,(-3)},{0x7503FEBB,1}},{{1,(-5)},{(-1),0xACD269D8},{0x8C7CDE39,0xACD269D8},{(-1),(-5)},{1,1},{0x7503FEBB,(-3)},{0xBA9BF633,0x632BCC5F},{(-1),0},{0x2A4D33EF,0x76738694},{8,(-1)}},{{0xCD38FB02,0x1262438F},{0x1554C7FE,1},{0,(-1)},{1,(-4)},{(-6),5},{0xC7FF37F0,0x779C40D8},{(-1),0x38B6359D},{(-1),0x717760F8},{0xB72E8EC5,(-1)},{0xC7C63CFC,0x64237AA7}},{{0x058D70E6,0x955CDB52},{0x6553E57C,0xEC21FAFC},{0xB2CED66C,1},{0,0x3008E048},{0,0xB72E8EC5},{(-9),0},{0x2ED4B8A7,0x246F23CD},{0x1262438F,0xB2CED66C},{0x955CDB52,8},{0,0}},{{(-3),0},{(-1),0x2A4D33EF},{1,0xC7FF37F0},{0x834EA352,0x834EA352},{0xD7813B1E,0},{(-9),0x6553E57C},{0xC5E9F970,0xCD38FB02},{0xEC21FAFC,0xC5E9F970},{1,(-3)},{1,0xC5E9F970}}};
            int i, j, k;
            for (i = 0; i < 9; i++)
                l_334[i] = 4294967295U;
            // A single pass with g_4 at 0, which is the only valid value for the first two indexes
            // of g_29. Afterwards g_4 is -1, so it must not be used as an index again without a
            // reset.
            for (g_4 = 0; (g_4 >= 0); g_4 -= 1)
            { 
                uint8_t l_324 = 255U;
                // The XOR operand is 0, because a pointer is compared with itself, so this element
                // keeps 0xD2. Multiplied by 0xFF in 8 bits, 210 * 255 = 53550 leaves 46, which is
                // ORed into l_94. The outer comparison against 0xEF is false, because the value
                // tested is either 0xC5097597 or that plus 8, XORed with 0x2EB33BD9; g_337 is
                // therefore ANDed with 0.
                uint8_t *l_332 = &g_333[4][0];
                int i, j, k;
                (*g_336) &= (((safe_add_func_uint32_t_u_u((safe_lshift_func_uint8_t_u_u(((safe_mod_func_uint16_t_u_u(((safe_sub_func_uint16_t_u_u((safe_sub_func_int32_t_s_s((g_119 , ((safe_mod_func_int8_t_s_s(((((safe_mod_func_int8_t_s_s((((l_324 && 0x0351) ^ (p_8 && (safe_lshift_func_int8_t_s_s((l_327 && ((void*)0 == g_29[g_4][g_4][g_99])), 5)))) != ((*l_95) |= (safe_mul_func_uint8_t_u_u(((*l_332) ^= (safe_mul_func_uint16_t_u_u((((l_324 , g_29[g_4][g_4][g_99]) != g_29[g_4][g_4][g_99]) && l_324), g_135))), l_334[5])))), p_8)) >= g_99) & l_335) | 0U), l_324)) && g_39)), 0xF6AAA068)), 2U)) != p_8), g_45)) != 0U), 3)), 0xC5097597)) ^ 0x2EB33BD9) <= 0xEF);
                if (l_327)
                    continue;
            }
            (*l_338) = (*p_9);
            (*l_338) = (*p_9);
            // The right side evaluates to 1, because l_327 is 2, and bit 0 of 0xC255 is already
            // set, so l_346 does not change. The nested |= also merges the low 16 bits of g_30
            // into l_94.
            l_346 |= (((((((void*)0 != &g_55) & ((~(safe_mul_func_int16_t_s_s(((*l_95) |= ((((l_327 , ((safe_div_func_int32_t_s_s((l_327 | g_337), (p_8 , 0xB6EFC29A))) , ((safe_div_func_int32_t_s_s(l_334[4], (p_8 || p_8))) < (**g_277)))) ^ p_8) && 0x1E9B) , g_30)), p_8))) , (-1))) , 0x7B8C) > 0xD0D6) & l_327) || l_327);
            // Resets l_94 to 0 and runs once. The stores inside set g_119 from g_214 + p_8 in
            // 16-bit arithmetic and g_337 from p_8 << p_8; with p_8 at 1 the latter is 2.
            for (l_94 = 0; (l_94 <= 0); l_94 += 1)
            { 
                int32_t ****l_347 = (void*)0;
                int32_t ***l_349[6] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
                int32_t ****l_348[6][2] = {{&l_349[0],&l_349[1]},{&l_349[5],&l_349[0]},{&l_349[0],&l_349[0]},{&l_349[0],&l_349[0]},{&l_349[5],&l_349[1]},{&l_349[0],&l_349[1]}};
                int i, j;
                g_351 = (g_350[1] = &l_338);
                l_352[0][8][1] |= 0xA8F66EF9;
                (*g_118) = (safe_add_func_int16_t_s_s(g_214, p_8));
                (*g_336) = (safe_lshift_func_uint8_t_u_u(p_8, p_8));
            }
        }
        // Reads back the g_337 stored in the loop above; a nonzero value such as 2 moves straight
        // on to the next g_99.
        if ((*g_336))
            continue;
        if (l_193)
            continue;
        for (g_119 = 0; (g_119 <= 0); g_119 += 1)
        { 
            int32_t l_357 = 8;
            for (l_327 = 0; (l_327 >= 0); l_327 -= 1)
            { 
                int i;
                if (l_228[l_327])
                    break;
            }
            for (g_337 = 0; (g_337 <= 9); g_337 += 1)
            { 
                const int32_t *l_360 = &l_200[1][0][2];
                const int32_t **l_359 = &l_360;
                int i, j, k;
                l_358 |= l_357;
                (*l_359) = g_29[g_119][g_119][(g_99 + 1)];
            }
        }
    }
    // Normal end of the path for a zero **p_9: the caller gets &g_25, and one dereference gives
    // whatever target g_25 has at that time.
    return l_247;
}



// Stores &g_4 through p_13 and returns the address of g_25. The two are linked only if p_13 is
// itself &g_25; otherwise g_25 keeps its old target. p_13 must be non-null, since it is written
// without a test.
static int32_t * const * func_11(int32_t  p_12, int32_t ** p_13, uint32_t  p_14)
{ 
    int32_t *l_69 = &g_4;
    (*p_13) = l_69;
    return &g_25;
}



// Clears the shared g_25, then updates g_65, g_48 and g_4 in one expression. Callers must not
// dereference g_25 afterwards until something has retargeted it.
static int32_t  func_17(int32_t  p_18)
{ 
    int32_t **l_56 = &g_25;
    uint16_t *l_59[7][8][4] = {{{&g_48,&g_45,&g_48,&g_48},{(void*)0,&g_48,&g_48,&g_45},{&g_48,&g_48,&g_48,&g_48},{(void*)0,&g_48,(void*)0,&g_45},{(void*)0,&g_45,&g_48,&g_48},{(void*)0,&g_45,(void*)0,(void*)0},{(void*)0,&g_45,&g_48,(void*)0},{&g_48,&g_45,&g_48,&g_45}},{{&g_48,&g_45,&g_48,&g_45},{&g_48,&g_48,&g_48,&g_45},{(void*)0,&g_48,(void*)0,&g_45},{(void*)0,&g_45,&g_48,&g_45},{(void*)0,&g_45,(void*)0,(void*)0},{(void*)0,&g_48,&g_48,(void*)0},{&g_48,&g_45,&g_48,&g_48},{&g_48,&g_45,&g_48,&g_45}},{{&g_48,&g_48,&g_48,&g_48},{(void*)0,&g_48,(void*)0,&g_45},{(void*)0,&g_45,&g_48,&g_48},{(void*)0,&g_45,(void*)0,(void*)0},{(void*)0,&g_45,&g_48,(void*)0},{&g_48,&g_45,&g_48,&g_45},{&g_48,&g_45,&g_48,&g_45},{&g_48,&g_48,&g_48,&g_45}},{{(void*)0,&g_48,(void*)0,&g_45},{(void*)0,&g_45,&g_48,&g_45},{(void*)0,&g_45,(void*)0,(void*)0},{(void*)0,&g_48,&g_48,(void*)0},{&g_48,&g_45,&g_48,&g_48},{&g_48,&g_45,&g_48,&g_45},{&g_48,&g_48,&g_48,&g_48},{(void*)0,&g_48,(void*)0,&g_45}},{{(void*)0,&g_45,&g_48,&g_48},{(void*)0,&g_45,(void*)0,(void*)0},{(void*)0,&g_45,&g_48,(void*)0},{&g_48,&g_45,&g_48,&g_45},{&g_48,&g_45,&g_48,&g_45},{&g_48,&g_48,&g_48,&g_45},{(void*)0,&g_48,(void*)0,&g_45},{(void*)0,&g_45,&g_48,&g_45}},{{(void*)0,&g_45,(void*)0,(void*)0},{(void*)0,&g_48,&g_48,(void*)0},{&g_48,&g_45,&g_48,&g_48},{&g_48,&g_45,&g_48,&g_45},{&g_48,&g_48,&g_48,&g_48},{(void*)0,&g_48,(void*)0,&g_45},{(void*)0,&g_45,&g_48,&g_48},{(void*)0,&g_45,(void*)0,(void*)0}},{{(void*)0,&g_45,&g_48,(void*)0},{&g_48,&g_48,&g_48,(void*)0},{&g_48,&g_48,&g_48,&g_48},{&g_48,&g_48,&g_48,&g_45},{(void*)0,&g_45,&g_48,&g_48},{&g_48,&g_48,&g_48,(void*)0},{&g_48,&g_45,&g_48,&g_48},{(void*)0,(void*)0,&g_48,&g_45}}};
    int8_t *l_64 = &g_65;
    // Direct route to g_4 that does not go through g_25, so g_4 can still be read and written
    // after g_25 has been set to null.
    int32_t *l_66 = &g_4;
    int i, j, k;
// After g_25 is cleared, the expression masks g_65 with -7, then stores whether the result is >=
// p_18 in g_48. The left operand of the outer shift is 1, since unsigned 0 is <= any comparison
// result. With the initial globals and p_18 = 0, g_48 becomes 1, the shift count is 1, and 1 >> 1
// ORs 0 into g_4.
lbl_67:
    (*l_56) = (void*)0;
    (*l_66) |= (safe_rshift_func_int16_t_s_s((0U <= ((void*)0 == l_59[2][1][1])), (safe_rshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s((((g_48 = (((*l_64) &= (-7)) >= p_18)) <= g_55) ^ ((void*)0 == l_59[0][1][1])), p_18)), g_2))));
    if (g_4)
        goto lbl_67;
    return (*l_66);
}



// Sets g_28 to null through l_36, which detaches it from g_29 while the array itself stays intact.
// The int result is narrowed to uint8_t, so -10 is returned as 246.
static uint8_t  func_22(int32_t ** p_23)
{ 
    const int32_t ** const l_26 = (void*)0;
    const int32_t ***l_31 = (void*)0;
    // Pointing at g_28 itself makes the store below change the global pointer, not the const int
    // it refers to.
    const int32_t ***l_36 = &g_28;
    int32_t l_37 = (-10);
    (*l_36) = l_26;
    return l_37;
}





// Order matters throughout: the platform hook and the table come first, then func_1, then the
// checksums, because a CRC depends on the sequence of its input. Adding, removing or reordering a
// transparent_crc call changes the final number and breaks comparison with earlier results.
int main (void)
{
    int i, j, k;
    // At 0 only the final checksum is of interest; a nonzero value also enables the index lines
    // printed in the nested loop.
    int print_hash_value = 0;
    platform_main_begin();
    // Fills the lookup table that the CRC updates read, so it has to run before the first
    // transparent_crc call.
    crc32_gentab();
    func_1();
    // Only integer globals are fed in. Pointers are left out because addresses may differ between
    // builds or runs and would make the checksums incomparable.
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_65, "g_65", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_119, "g_119", print_hash_value);
    transparent_crc(g_135, "g_135", print_hash_value);
    transparent_crc(g_214, "g_214", print_hash_value);
    transparent_crc(g_275, "g_275", print_hash_value);
    // The bounds must match the 6 by 2 size of g_333. Elements go in row by row, so this order is
    // part of the checksum as well.
    for (i = 0; i < 6; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_333[i][j], "g_333[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_337, "g_337", print_hash_value);
    transparent_crc(g_387, "g_387", print_hash_value);
    transparent_crc(g_472, "g_472", print_hash_value);
    // XOR with all ones is the usual closing inversion of CRC-32. It is applied only to the value
    // passed on, and crc32_context itself is left as it is.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
