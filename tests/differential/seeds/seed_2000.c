// Options:   --seed 2000 --no-unions --no-bitfields --no-packed-struct --no-longlong --no-math64 --no-argc --concise --max-funcs 5 --max-block-depth 3 -o /work/wt-verify/build/tests/differential/hunt/seed_2000.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;


// Mixes signed, unsigned, const and volatile members of one, two and four bytes. With natural
// alignment the offsets are 0, 1, 2, 4, 8, 10, 11, 12 and 16, so the struct takes 20 bytes with no
// padding. The const members f2 and f5 can be set only by an initializer, which also means a whole
// struct S0 cannot be assigned; code changes the other fields one at a time.
struct S0 {
   uint8_t  f0;
   volatile int8_t  f1;
   const int16_t  f2;
   volatile int32_t  f3;
   int16_t  f4;
   const uint8_t  f5;
   uint8_t  f6;
   int32_t  f7;
   uint32_t  f8;
};

// Wraps a single S0, so each access goes through f0 twice, as in g_519.f0.f8. It inherits the ban
// on whole-struct assignment from the const members inside, which is why the code passes struct S1
// pointers around and does not copy the objects.
struct S1 {
   struct S0  f0;
};


static volatile uint8_t g_4 = 0xFF;
// The constant does not fit a signed 32-bit integer, and gcc keeps its bits, so the starting value
// is -1742736742. This is the most heavily shared variable: func_7 reaches it through l_25,
// func_37 through l_54, and other code through g_69.
static int32_t g_11 = 0x981FF29A;
static int8_t g_13 = 2;
static int8_t *g_17 = (void*)0;
static int32_t g_19 = (-8);
// Serves two purposes: func_14 counts it down on each call, and func_30 uses it as its loop
// counter. A call of func_30 therefore discards whatever the earlier func_14 calls left here and
// leaves 5.
static uint16_t g_22 = 0x68F6;
static uint8_t g_48 = 5U;
static uint8_t g_63 = 8U;
// An alias of g_11 to begin with, so a write through *g_69 changes g_11 as well. func_7 and
// func_37 can redirect it, so check where it points before reading *g_69 as g_11.
static int32_t *g_69 = &g_11;
static uint8_t g_91 = 3U;
static uint16_t g_92[5] = {0U,0U,0U,0U,0U};
// The null start value matters only for comparisons: func_30 tests a pointer against it and func_7
// compares its address. It is not dereferenced, and the volatile qualifiers apply at three of its
// levels.
static volatile int32_t * volatile * volatile *g_102 = (void*)0;
static int16_t g_111 = (-6);
static int32_t g_132 = 9;
static int32_t g_133 = 9;
// Starts at the largest 32-bit value, so the first increment wraps to 0, which is well defined for
// an unsigned type.
static uint32_t g_135 = 4294967295U;
static volatile uint8_t * const *g_138[3] = {(void*)0,(void*)0,(void*)0};
static const uint8_t g_168 = 251U;
static const uint8_t **g_170[1][7] = {{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}};
// Points at the second of seven null entries, so one dereference is valid and gives a null
// pointer, and a second one is not possible.
static const uint8_t ***g_169 = &g_170[0][1];
static const uint16_t g_184 = 65535U;
static uint8_t **g_189 = (void*)0;
static uint8_t ***g_188 = &g_189;
// Top of a chain g_187, g_188, g_189 in which only the last link is null. Three dereferences reach
// that null value; a fourth would go through it.
static uint8_t ****g_187 = &g_188;
static uint32_t g_198 = 8U;
static int32_t g_226 = 5;
static uint32_t g_227 = 0x14C442B7;
static uint8_t g_230 = 0U;
static volatile struct S0 g_234 = {248U,-10,0,0x171A2FFD,-8,1U,255U,0x9467824F,0x9163CD05};
// All seven slots hold the same address, so copying one slot to another changes nothing. The
// slots' own addresses still differ, and func_7 compares those.
static volatile struct S0 *g_233[7] = {&g_234,&g_234,&g_234,&g_234,&g_234,&g_234,&g_234};
static int16_t g_273 = 0x19F9;
static int8_t g_276 = 0x77;
static uint8_t * const *g_340 = (void*)0;
static uint8_t * const **g_339 = &g_340;
static uint8_t * const ***g_338[4] = {&g_339,&g_339,&g_339,&g_339};
static int16_t *g_352 = &g_273;
// Two steps from here lead to g_273, so **g_351, *g_352 and g_273 are the same 16 bits. func_1
// returns this value, and loops in func_7 that use g_273 as a counter change what the other two
// names read.
static int16_t **g_351 = &g_352;
// Starts on g_276, but func_7 can move it to g_13. Its last return statement reads through this
// pointer, so the move decides which of the two bytes the caller gets.
static int8_t *g_370 = &g_276;
static int32_t g_402 = 0;
static uint32_t g_404 = 1U;
static int32_t *g_414[3] = {&g_402,&g_402,&g_402};
// Together with g_433 this makes ***g_433 mean the target of g_414[1], which is g_402 at the
// start. If g_414[1] is redirected, ***g_433 follows it without any change to g_433 or g_434.
static int32_t **g_434[1] = {&g_414[1]};
static int32_t ***g_433 = &g_434[0];
static int32_t ****g_432[1][8][3] = {{{&g_433,(void*)0,(void*)0},{&g_433,&g_433,&g_433},{&g_433,&g_433,&g_433},{&g_433,(void*)0,(void*)0},{&g_433,&g_433,&g_433},{&g_433,(void*)0,&g_433},{&g_433,&g_433,&g_433},{&g_433,&g_433,&g_433}}};
// The selected element of g_432 is one of its null entries, so *g_431 is a null pointer at the
// start although g_431 itself is not.
static int32_t *****g_431 = &g_432[0][5][1];
static struct S0 *g_488 = (void*)0;
static struct S0 **g_487 = &g_488;
static volatile uint16_t g_495 = 0x8788;
static volatile uint16_t g_496 = 0x4477;
static volatile uint16_t g_497 = 0x2D39;
static volatile uint16_t *g_494[7][5] = {{&g_496,&g_497,&g_496,&g_496,&g_497},{&g_497,&g_496,&g_496,&g_497,&g_496},{&g_497,&g_497,&g_495,&g_497,&g_497},{&g_496,&g_497,&g_496,&g_496,&g_497},{&g_497,&g_496,&g_496,&g_497,&g_496},{&g_497,&g_497,&g_495,&g_497,&g_497},{&g_496,&g_497,&g_496,&g_496,&g_497}};
// The pointer itself is const and stays on g_494[0][1], whose entry leads to g_497. The table
// entries are not const, so the value found after one step could still change.
static volatile uint16_t ** const g_493 = &g_494[0][1];
// Several initializers exceed the signed range of their member and keep only the bit pattern:
// 0x98C6 in the 16-bit f2 is stored as -26426. The checksum in main depends on these narrowed
// values.
static struct S1 g_512 = {{1U,0x71,0x98C6,0,-4,2U,0U,0,0xFAC047BC}};
static struct S1 g_513 = {{255U,0,9,0x792E31E6,0x77A6,0U,0x92,0x31B66011,0x23A6EA59}};
static struct S1 g_514 = {{0xD3,0xEE,-1,0xB0365C96,1,0x60,2U,5,4294967290U}};
// Holds 210 elements built from three distinct records, starting with 0xEF, 0xAC and 4. Most rows
// of the first five planes are 0xEF, 0xAC, 0xAC; the last row of the fifth is 0xEF, 4, 4; the last
// two planes repeat 0xAC, 4, 4. Element [1][8][1], which func_7 uses by name, is thus an 0xAC
// record.
static struct S1 g_515[7][10][3] = {{{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}}},{{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}}},{{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}}},{{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}}},{{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}}},{{{0xEF,7,0,0x625FD2A9,0x5E3F,0x21,0xD8,0x410406FB,4294967286U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}}},{{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}}},{{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}},{{{0xAC,0xBC,0x12E4,0xF430DAA9,0x5042,0xA7,0xA6,1,4294967291U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}},{{4U,0x54,2,-7,0xDF7C,0U,0xBA,0x869DE729,4294967295U}}}}};
static struct S1 g_516 = {{249U,-1,-1,0xA427D1F9,-8,255U,255U,0xDEFF3D06,0x82CEF046}};
static struct S1 g_519 = {{251U,-7,-8,-8,3,255U,0x7A,0xAC41DA84,0xA11D4C09}};
static uint32_t *g_538 = (void*)0;
static int8_t g_546 = (-1);
static struct S1 g_557 = {{0xA3,-1,1,0,0x0D48,0U,1U,-8,0U}};



// Declared ahead because func_7 calls func_14, func_30 and func_37, which are defined after it.
// All five are static, so their names stay private to this program, while they communicate mainly
// through the globals above.
static int16_t  func_1(void);
static int8_t  func_7(uint8_t  p_8);
static const uint32_t  func_14(int8_t * p_15, int32_t  p_16);
static int8_t * func_30(uint16_t  p_31, uint16_t  p_32, int32_t  p_33, int8_t * p_34);
static int8_t * func_37(uint8_t  p_38, int8_t * p_39, const int32_t * p_40, int16_t  p_41, const int8_t * p_42);




// Fills its local arrays and then returns g_273 by way of g_352, which is 0x19F9 or 6649 with the
// initial values. It stores to no global, so the checksum that main takes after the call covers
// the globals as they were initialized.
static int16_t  func_1(void)
{ 
    int32_t l_9[2];
    // The const is on the pointer, not on its target: l_539 cannot be moved to another object, but
    // the field it points at may be written through it.
    uint32_t * const l_539 = &g_519.f0.f8;
    int8_t *l_545[4][1];
    int32_t l_547 = 0;
    const int32_t l_548 = 0x5F5720C2;
    int32_t l_549 = 3;
    int16_t l_552 = 0;
    int8_t l_560 = 0xED;
    int32_t ****l_564[6][7][3] = {{{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}},{{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}},{{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}},{{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{&g_433,(void*)0,(void*)0}}};
    uint8_t l_582[4];
    uint32_t l_590 = 0x13D644DE;
    uint16_t l_591 = 0x7D77;
    uint32_t l_592 = 0xCA3CA8E3;
    uint16_t l_593[8] = {0x8064,0x4BD0,4U,0x4BD0,4U,4U,0x4BD0,4U};
    int16_t l_594 = 1;
    struct S0 **l_595 = (void*)0;
    uint8_t l_596 = 0x47;
    uint16_t l_597 = 65532U;
    int8_t l_598[2];
    int i, j, k;
    for (i = 0; i < 2; i++)
        l_9[i] = 0;
    // The pointer table is filled at run time, and every one of its four entries gets the address
    // of the same byte, g_546. Writing through one entry would be seen through the others.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_545[i][j] = &g_546;
    }
    for (i = 0; i < 4; i++)
        l_582[i] = 255U;
    for (i = 0; i < 2; i++)
        l_598[i] = 1;
    // Reads through the pointer and not the variable, so the result follows g_352 if that is
    // redirected. The 16-bit value needs no narrowing on return.
    return (*g_352);
}



// Updates globals through nested expressions in stages, each stage reading what the last one left.
// The parameter is also working storage: a later loop decrements it, so a return of p_8 need not
// give the argument. With the initial globals, an argument of 5 passes through the first block and
// the g_111 loop, finds g_402 zero and returns g_276, that is 0x77 or 119.
static int8_t  func_7(uint8_t  p_8)
{ 
    uint16_t l_10 = 65535U;
    // Points at the global g_13, so the first statement of the body stores p_8 there through l_12.
    // The same address is later compared with the result of func_37, which is also the address of
    // g_13.
    int8_t *l_12 = &g_13;
    int32_t *l_25 = &g_11;
    int32_t l_131 = 0x0C07BB3E;
    int32_t l_134 = 0xEEC55A7B;
    // All four entries start non-zero, and the code relies on that twice: the nested loops break
    // on it, and the masked third entry later chooses a branch. Entry 2 is also reachable as
    // *l_373 and entry 0 as *l_507.
    int32_t l_194[4] = {0x0EDB9B34,0x0EDB9B34,0x0EDB9B34,0x0EDB9B34};
    int32_t l_275 = 2;
    int16_t *l_280[2][10][3] = {{{&g_111,&g_111,&g_273},{&g_273,&g_111,&g_111},{&g_273,&g_111,&g_273},{&g_111,&g_111,&g_273},{&g_273,&g_111,&g_111},{&g_273,&g_111,&g_273},{&g_111,&g_111,&g_273},{&g_273,&g_111,&g_111},{&g_273,&g_111,&g_273},{&g_111,&g_111,&g_273}},{{&g_273,&g_111,&g_111},{&g_273,&g_111,&g_273},{&g_111,&g_111,&g_273},{&g_273,&g_111,&g_111},{&g_273,&g_111,&g_273},{&g_111,&g_111,&g_273},{&g_273,&g_111,&g_111},{&g_273,&g_111,&g_273},{&g_111,&g_111,&g_273},{&g_273,&g_111,&g_111}}};
    struct S0 **l_289 = (void*)0;
    const uint16_t l_290[9][5] = {{0x8CCA,65529U,65529U,0x8CCA,65530U},{0x8CCA,65529U,65529U,0x8CCA,65530U},{0x8CCA,65529U,65529U,0x8CCA,65530U},{0x8CCA,65529U,65529U,0x8CCA,65530U},{0x8CCA,65529U,65529U,0x8CCA,65530U},{0x8CCA,65529U,65529U,0x8CCA,65530U},{0x8CCA,65529U,65529U,0x8CCA,65530U},{0x8CCA,65529U,65529U,0x8CCA,65530U},{0x8CCA,65529U,65529U,0x8CCA,65530U}};
    uint8_t * const ***l_342 = &g_339;
    // Element [1][8] holds &g_189, the same address that l_386 gets later, so the comparison of
    // the two in the g_111 loop is true.
    uint8_t ***l_385[5][9] = {{&g_189,&g_189,(void*)0,&g_189,&g_189,&g_189,&g_189,&g_189,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,&g_189,&g_189,&g_189,&g_189,&g_189},{(void*)0,(void*)0,&g_189,&g_189,(void*)0,(void*)0,(void*)0,&g_189,&g_189},{&g_189,&g_189,(void*)0,&g_189,(void*)0,(void*)0,&g_189,(void*)0,&g_189},{(void*)0,&g_189,(void*)0,&g_189,&g_189,&g_189,(void*)0,(void*)0,&g_189}};
    uint32_t l_410 = 0x6ECBC03D;
    uint8_t l_435 = 0x1F;
    uint16_t *l_492[3][6][4] = {{{&l_10,&g_22,&g_92[3],&g_92[0]},{&l_10,&g_92[0],(void*)0,&g_92[3]},{&g_22,&g_92[3],(void*)0,&l_10},{&g_22,&g_22,&l_10,(void*)0},{&g_22,&g_22,&g_22,&l_10},{&g_92[0],&g_22,&l_10,&g_92[1]}},{{&l_10,&l_10,(void*)0,&g_22},{&g_22,&l_10,(void*)0,&g_92[3]},{&l_10,&g_22,(void*)0,&g_22},{(void*)0,&g_22,(void*)0,&g_22},{(void*)0,&g_22,&g_22,(void*)0},{&g_22,&g_22,&g_92[1],(void*)0}},{{&g_22,&g_92[4],&l_10,&l_10},{&l_10,&l_10,&g_22,&g_22},{(void*)0,&g_22,&g_92[1],&g_22},{&g_22,&l_10,(void*)0,&g_92[1]},{&g_92[0],&l_10,&g_92[1],&g_22},{&l_10,&g_22,&l_10,&g_22}}};
    uint16_t **l_491 = &l_492[0][5][2];
    int i, j, k;
    (*l_25) = (((l_10 > g_11) & ((g_11 & ((*l_12) = p_8)) , g_11)) < ((g_11 ^ l_10) , (func_14(g_17, l_10) , g_11)));
    // By now the preceding statement has put p_8 in g_13, lowered g_22 by one through func_14 and
    // reduced g_11 to 0 or 1. From the initial g_11 the result is 0: 65535 > g_11 gives 1, 1 &
    // g_11 gives 0 because g_11 is even, and 0 < -1742736742 is false.
    if (p_8)
    { 
        const uint32_t l_29 = 5U;
        uint8_t *l_47[1];
        uint16_t l_53 = 0x4D7E;
        // Holds the address of g_69 and not of its target, so *l_124 = &g_11 redirects the global
        // pointer, while **l_124 reads or writes the integer that g_69 leads to at that moment.
        int32_t **l_124 = &g_69;
        int32_t l_129 = 0;
        int32_t l_130 = 0;
        const uint16_t *l_183 = &g_184;
        int32_t l_197 = 0xC1AD1233;
        // Aliases the inner loop counter l_130, so reading *l_225 inside that loop gives the
        // current count until l_225 is assigned again.
        int32_t *l_225 = &l_130;
        int i;
        // The XOR that follows this loop leaves g_11 as it is: the safe shift computes 5 >> 5 = 0,
        // its negation is 0, and XOR with 0 changes nothing.
        for (i = 0; i < 1; i++)
            l_47[i] = &g_48;
        (*l_25) ^= (safe_unary_minus_func_int8_t_s((safe_rshift_func_int16_t_s_s(l_29, 5))));
        // The nesting fixes the order: func_37, func_14, func_30, then the outer func_14, whose
        // result g_19 is the condition. It starts as -8, so the test is true. On the way g_48
        // becomes p_8 | 1, since &g_13 is not null. The comma operators drop most other values,
        // and func_30 gets p_8 twice. func_30 leaves g_22 at 5 and the outer func_14 lowers it to
        // 4.
        if (func_14(func_30((g_13 , ((safe_sub_func_int8_t_s_s(func_14(func_37((g_48 = ((g_13 , p_8) | (&g_13 != ((safe_lshift_func_uint8_t_u_u((((safe_rshift_func_uint8_t_u_u(((*l_25) = g_22), (safe_unary_minus_func_uint8_t_u(g_48)))) < (((((~((((p_8 ^ p_8) >= ((safe_lshift_func_int16_t_s_u(p_8, 8)) > g_22)) || l_53) > g_22)) != 1) , &g_13) != (void*)0) , p_8)) && p_8), 7)) , (void*)0)))), l_47[0], &g_19, p_8, l_12), p_8), 0x2A)) , p_8)), p_8, g_91, g_17), l_53))
        { 
            // The start value 0 already fails the test against 50, so the body is skipped and the
            // statement's whole effect is to set g_91 to 0.
            for (g_91 = 0; (g_91 == 50); ++g_91)
            { 
                int32_t l_117 = (-6);
                (*g_69) |= 9;
                l_117 |= (l_29 < ((safe_rshift_func_int8_t_s_s(((*l_12) = 8), ((void*)0 != &g_111))) , p_8));
                (*l_25) = ((+g_19) > 0xE6);
            }
        }
        else
        { 
            uint32_t l_123 = 4294967288U;
            int32_t l_172 = 0x76E4515C;
            int32_t l_173 = 0x87E6F670;
            uint16_t *l_182 = &g_22;
            int32_t l_191 = 0xBB944C1B;
            int32_t l_192 = 9;
            int32_t l_193 = 5;
            int32_t l_195 = 0x287A3C92;
            int32_t l_196[5];
            int i;
            for (i = 0; i < 5; i++)
                l_196[i] = (-1);
            // The left side of > is a logical result, 0 or 1, and p_8 is at least 1 in this block,
            // so the test is false and control goes to the else part. The condition still matters
            // for its side effect: it sets l_123 to p_8 ^ g_11, which the else part reads.
            if (((((0x6AAB061D | (safe_rshift_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s(g_48, (p_8 , (l_123 = (p_8 ^ g_11))))), g_63))) && (0xC63C ^ (*l_25))) > (((((g_91 , 0x9E22A417) , 0xD55E) , l_124) == (void*)0) , p_8)) && p_8))
            { 
                int32_t *l_125 = &g_19;
                int32_t *l_126 = &g_11;
                int32_t *l_127 = &g_11;
                int32_t *l_128[10];
                volatile uint8_t * const **l_139 = &g_138[1];
                int i;
                for (i = 0; i < 10; i++)
                    l_128[i] = (void*)0;
                g_135++;
                (*l_126) = (*g_69);
                (*l_139) = g_138[0];
            }
            else
            { 
                uint8_t **l_148 = (void*)0;
                int32_t *l_149 = &g_132;
                // Another name for g_135, through which the large expression below stores a
                // comparison result. The old count in g_135 is lost at that point.
                uint32_t *l_150 = &g_135;
                uint16_t *l_155 = &g_92[1];
                int16_t *l_162 = (void*)0;
                int16_t *l_163 = &g_111;
                const uint8_t *l_167 = &g_168;
                // Points at a const global, so l_167 and the pointer levels built on it carry
                // const as well. This lets their addresses be compared with, or stored in,
                // pointers of the g_169 kind without dropping the qualifier.
                const uint8_t **l_166[7] = {&l_167,&l_167,&l_167,&l_167,&l_167,&l_167,&l_167};
                const uint8_t ***l_165 = &l_166[2];
                const uint8_t ****l_164[9][5][5] = {{{(void*)0,&l_165,&l_165,(void*)0,&l_165},{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,(void*)0,(void*)0},{&l_165,&l_165,&l_165,(void*)0,&l_165},{&l_165,(void*)0,&l_165,&l_165,&l_165}},{{&l_165,(void*)0,(void*)0,&l_165,&l_165},{(void*)0,&l_165,&l_165,&l_165,&l_165},{&l_165,(void*)0,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,(void*)0}},{{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,(void*)0},{(void*)0,&l_165,(void*)0,&l_165,&l_165}},{{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,&l_165,(void*)0,&l_165,&l_165},{&l_165,&l_165,(void*)0,&l_165,(void*)0},{&l_165,&l_165,(void*)0,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,&l_165}},{{&l_165,&l_165,&l_165,(void*)0,&l_165},{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,(void*)0,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,&l_165},{(void*)0,(void*)0,&l_165,(void*)0,&l_165}},{{&l_165,(void*)0,(void*)0,&l_165,(void*)0},{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,(void*)0,(void*)0},{&l_165,&l_165,&l_165,&l_165,&l_165}},{{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,(void*)0,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,(void*)0,(void*)0,(void*)0,&l_165},{(void*)0,&l_165,&l_165,(void*)0,&l_165}},{{&l_165,(void*)0,(void*)0,&l_165,&l_165},{&l_165,&l_165,(void*)0,&l_165,&l_165},{(void*)0,&l_165,&l_165,&l_165,(void*)0},{&l_165,(void*)0,&l_165,(void*)0,&l_165},{&l_165,&l_165,(void*)0,(void*)0,(void*)0}},{{&l_165,&l_165,&l_165,&l_165,(void*)0},{&l_165,&l_165,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,(void*)0},{(void*)0,&l_165,&l_165,&l_165,&l_165},{&l_165,&l_165,&l_165,&l_165,&l_165}}};
                int32_t *l_171 = &l_129;
                uint8_t ***l_186 = &l_148;
                uint8_t ****l_185 = &l_186;
                int32_t *l_190[2];
                int i, j, k;
                for (i = 0; i < 2; i++)
                    l_190[i] = &l_173;
                // The first argument of the innermost safe subtraction is 1, because g_48 has just
                // been set to 0 or 1 and either is <= 5. Hence 1 - 1 = 0, && stops before reading
                // g_92[4], and l_172 becomes 0. That is the divisor, for which csmith's safe
                // division returns the dividend. The final && reads l_172 after the assignment, so
                // what gets shifted by g_63 is just 0 < **l_124. Side effects include g_92[1] plus
                // one, g_111 |= 6 and g_169 = null.
                l_173 ^= (safe_lshift_func_int16_t_s_u(((0x7E5B6355 && ((safe_rshift_func_int16_t_s_u((l_123 | (safe_div_func_uint32_t_u_u((safe_rshift_func_int16_t_s_u((p_8 | ((*l_25) <= ((*l_150) = ((g_19 &= ((*l_149) &= (l_148 != g_138[0]))) > p_8)))), 14)), (l_172 = ((safe_sub_func_int16_t_s_s(((g_48 = ((safe_mul_func_uint16_t_u_u(((*l_155)++), ((safe_sub_func_uint32_t_u_u((safe_lshift_func_int16_t_s_s(((*l_163) |= 6), 13)), ((*l_171) = ((g_169 = (void*)0) == (void*)0)))) < 0xB982148F))) >= p_8)) <= 0x05), 1U)) && g_92[4]))))), p_8)) && l_172)) < (**l_124)), g_63));
                (*l_171) &= ((*l_149) = (safe_mul_func_int8_t_s_s((safe_mod_func_uint16_t_u_u(((safe_div_func_int16_t_s_s((((safe_sub_func_uint32_t_u_u((0xB0D4 > (((((void*)0 == l_182) || 0xE1C4) ^ (((l_183 = &g_92[0]) == &l_53) , (&g_169 == (g_187 = l_185)))) | 4294967292U)), 0)) , (*g_69)) & 3), 0x5E2D)) | 0x44549C76), g_48)), 1U)));
                // Unsigned, so a count of 0 would wrap to 4294967295. From its initial 8, one pass
                // leaves 7.
                --g_198;
                (*g_69) |= (safe_add_func_int16_t_s_s(p_8, 0U));
            }
            // 18 is below 29, so the loop ends at its first test and only the assignment g_13 = 18
            // remains. That replaces the copy of p_8 stored at the start of the function.
            for (g_13 = 18; (g_13 >= 29); g_13++)
            { 
                int8_t l_213 = 0x51;
                int16_t *l_220 = (void*)0;
                int32_t *l_221[3];
                uint16_t l_222 = 1U;
                int32_t **l_223 = (void*)0;
                int32_t **l_224[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_221[i] = &l_172;
                for (i = 0; i < 3; i++)
                    l_224[i] = (void*)0;
                // The long operand ends in a comma followed by &g_19, so l_225 moves from l_130 to
                // g_19 whatever the arithmetic gives. The comparison then adds bit 0 to l_191 when
                // g_69 points elsewhere. The arithmetic still counts for its stores: it decrements
                // g_22 through l_182 and sets g_132 to 0, as l_220 is null.
                l_191 |= ((*l_124) != (l_225 = (((safe_mul_func_uint8_t_u_u(((((safe_rshift_func_int16_t_s_u(0, 8)) || (*l_25)) | ((249U >= ((safe_rshift_func_uint8_t_u_u((*l_25), 3)) >= ((safe_lshift_func_int8_t_s_s(0, 1)) || 0x9081))) , l_213)) ^ (safe_mul_func_int8_t_s_s(((--(*l_182)) & ((((safe_add_func_int32_t_s_s((g_132 = ((void*)0 != l_220)), p_8)) , p_8) , l_222) && p_8)), (**l_124)))), p_8)) && p_8) , &g_19)));
                g_227++;
                ++g_230;
            }
            (*l_124) = &g_11;
        }
        // Runs for l_134 = 0, 1 and 2, which keeps the index l_134 + 1 within the four entries of
        // l_194. If no return intervenes, l_134 is 3 afterwards.
        for (l_134 = 0; (l_134 <= 2); l_134 += 1)
        { 
            volatile struct S0 **l_235 = &g_233[5];
            int8_t l_274 = 1;
            (*l_235) = g_233[4];
            for (l_130 = 0; (l_130 <= 2); l_130 += 1)
            { 
                int32_t ***l_239[7][5] = {{&l_124,&l_124,&l_124,&l_124,&l_124},{&l_124,(void*)0,(void*)0,&l_124,(void*)0},{&l_124,&l_124,&l_124,&l_124,&l_124},{(void*)0,&l_124,(void*)0,(void*)0,&l_124},{&l_124,&l_124,&l_124,&l_124,&l_124},{&l_124,&l_124,&l_124,&l_124,&l_124},{&l_124,&l_124,&l_124,&l_124,&l_124}};
                int32_t ****l_238 = &l_239[1][1];
                int32_t *****l_240 = &l_238;
                int16_t *l_241 = &g_111;
                int16_t *l_272 = &g_273;
                int i, j;
                // Leaves only the inner loop. The entries tested are l_194[1] to l_194[3], still
                // 0x0EDB9B34 here, so each pass of the outer loop breaks at l_130 = 0 before the
                // large expression below.
                if (l_194[(l_134 + 1)])
                    break;
                // For a zero entry in l_194 this stores 0 in g_276 and in the target of g_69.
                // g_111 gets 0 since &g_102 is not the address in l_238; a 16-bit difference
                // cannot equal 0x2314006B, so that test gives 1; and 0 > 1 is 0. The product with
                // 0x8F then clears l_194[2].
                l_194[2] = (safe_mul_func_uint8_t_u_u(((**l_124) = (g_276 = ((p_8 , ((*l_241) = (&g_102 == ((*l_240) = l_238)))) > ((safe_sub_func_uint16_t_u_u(((safe_lshift_func_int8_t_s_u((safe_add_func_uint32_t_u_u((safe_sub_func_uint8_t_u_u((*l_225), (safe_sub_func_uint8_t_u_u(((!g_133) , (safe_mod_func_int16_t_s_s((safe_add_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_s(p_8, 11)), ((safe_mul_func_uint16_t_u_u((((safe_div_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u((*l_25), ((((*l_272) = (safe_mul_func_uint8_t_u_u((g_48 = (((safe_add_func_int32_t_s_s(((!(safe_lshift_func_int8_t_s_s(((*l_25) , (-9)), 7))) ^ 5), p_8)) && (*g_69)) < (*l_225))), (*l_25)))) >= 1) && g_13))), p_8)) ^ p_8) , l_274), g_91)) < g_168))), 0xB62A))), p_8)))), 0xFC960D39)), l_275)) || p_8), p_8)) != 0x2314006B)))), 0x8F));
                // Narrows the 32-bit g_11 to the 8-bit return type. When g_69 still leads to g_11,
                // the statement above has just stored 0 there.
                return g_11;
            }
        }
    }
    else
    { 
        uint32_t l_277 = 4294967289U;
        --l_277;
    }
    // The condition also copies the low 16 bits of g_11 into g_111. The dividend is 0x8CCA or
    // 0x8CCB, smaller than 0xA6E5D1AB, so the quotient is 0 and the left side is at most 1. That
    // is not greater than g_273 while it holds 0x19F9, so the else part is taken.
    if ((((0x2DE5 && (g_111 = (*l_25))) > (safe_div_func_uint32_t_u_u(((((safe_div_func_uint8_t_u_u((safe_rshift_func_int16_t_s_s(((safe_add_func_int32_t_s_s(p_8, p_8)) < (((void*)0 != &g_273) != (*l_25))), 8)), ((l_289 == (void*)0) || (*l_25)))) > g_133) != g_63) ^ l_290[2][3]), 0xA6E5D1AB))) > g_273))
    { 
        const int32_t *l_329 = &l_134;
        const int32_t **l_328 = &l_329;
        uint16_t *l_345 = &g_22;
        int16_t **l_348 = &l_280[0][7][1];
        int8_t *l_353 = &g_276;
        uint32_t *l_354 = &g_227;
        int32_t l_355 = 0xBA42434B;
    }
    else
    { 
        uint16_t l_360 = 0xF389;
        int8_t **l_369 = &g_17;
        // Stored in a signed byte as -81. When it is later passed as an unsigned 32-bit operand it
        // is sign-extended to 0xFFFFFFAF, not to 0x000000AF, and so acts as a mask that keeps the
        // upper 24 bits.
        int8_t l_371 = 0xAF;
        int32_t *l_372 = (void*)0;
        int32_t *l_373 = &l_194[2];
        uint32_t l_397 = 4294967292U;
        int32_t l_401[4];
        int32_t ****l_430[10];
        int32_t *****l_429 = &l_430[9];
        int i;
        for (i = 0; i < 4; i++)
            l_401[i] = 0xB8C41C65;
        for (i = 0; i < 10; i++)
            l_430[i] = (void*)0;
        // For p_8 up to 0x85 the || stops before func_37, so g_17 and g_370 stay put; above that
        // both are set to &g_13 and g_11 to 1. The mask for l_194[2] is 0xFFFFFFAF plus a
        // comparison result. For p_8 = 5, 6 > 5 adds 1, and 0x0EDB9B34 & 0xFFFFFFB0 = 0x0EDB9B30.
        // For p_8 = 200 the mask stays 0xFFFFFFAF, giving 0x0EDB9B24. Both are non-zero, so the
        // first branch runs.
        if (((*l_373) &= (safe_add_func_uint32_t_u_u(((safe_add_func_int8_t_s_s(((0x85 >= p_8) || ((l_360 | (safe_lshift_func_uint16_t_u_s(g_273, 3))) <= ((g_370 = ((*l_369) = func_37((safe_unary_minus_func_uint32_t_u(((((*l_25) >= (p_8 && ((safe_lshift_func_int16_t_s_u((safe_mod_func_uint16_t_u_u(6U, p_8)), 15)) ^ (safe_unary_minus_func_int32_t_s((((void*)0 != &g_102) >= 0x0A0DB183)))))) , 0x03) ^ l_360))), &g_13, &l_194[0], (*g_352), l_12))) != l_12))), p_8)) > p_8), l_371))))
        { 
            int32_t l_380 = 0x18A5299F;
            uint8_t ***l_386 = &g_189;
            int32_t l_403 = 1;
            // Makes 17 passes and leaves g_111 at 17. Each pass also decrements p_8 inside the
            // expression, so an argument of 5 becomes 244 modulo 256. l_360 ends at 0, since a
            // 16-bit value cannot exceed l_397, and g_11 ends at 1, because (0 ^ 9) | 1 = 9
            // differs from l_396.
            for (g_111 = 0; (g_111 != 17); ++g_111)
            { 
                uint16_t *l_393 = &g_92[2];
                int32_t l_396 = (-8);
                uint16_t *l_398 = &l_360;
                int32_t *l_399 = (void*)0;
                int32_t *l_400[5];
                int i;
                for (i = 0; i < 5; i++)
                    l_400[i] = &g_19;
                (*l_25) = (safe_rshift_func_uint8_t_u_u((((((*l_398) = (((safe_lshift_func_uint16_t_u_u(l_380, ((safe_add_func_uint32_t_u_u((safe_mod_func_uint32_t_u_u((((((l_385[1][8] == l_386) == ((((safe_sub_func_int32_t_s_s((((*l_393) = (safe_lshift_func_uint8_t_u_u((--p_8), 1))) > (safe_rshift_func_int8_t_s_u(l_380, (*l_25)))), (*l_25))) ^ 255U) , 1U) == l_380)) , 4294967295U) ^ l_396) , g_198), l_380)), g_230)) && 0x780F))) > l_397) & 249U)) ^ 9) | 1U) != l_396), 0));
                // Counts the passes on top of the old value: from 1 it reaches 18 when the loop
                // ends. As an unsigned counter it would wrap and not overflow.
                g_404++;
            }
        }
        else
        { 
            int32_t *l_407 = &g_11;
            int32_t *l_408[8] = {&l_134,(void*)0,(void*)0,&l_134,(void*)0,(void*)0,&l_134,(void*)0};
            int16_t l_409 = 1;
            int i;
            ++l_410;
            // Tests the integer behind g_69 before the branch redirects the pointer. The zero case
            // leaves the function at once with the constant 8, and only the non-zero case goes on
            // to the loops below.
            if ((*g_69))
            { 
                int32_t **l_413[10] = {&l_407,&l_407,&l_407,&l_407,&l_407,&l_407,&l_407,&l_407,&l_407,&l_407};
                int i;
                g_69 = &g_132;
                // The right-hand assignment runs first and its value is passed on, so g_69 and
                // g_414[1] both end on l_194[2]. From here ***g_433 means that entry and no longer
                // g_402, which affects the test after this block.
                g_414[1] = (g_69 = &l_194[2]);
            }
            else
            { 
                int32_t l_415 = 8;
                return l_415;
            }
            // l_360 is a 16-bit unsigned variable, so -15 is stored as 65521. That is not below
            // 18, the body with its return is skipped, and l_360 keeps 65521.
            for (l_360 = (-15); (l_360 < 18); ++l_360)
            { 
                return p_8;
            }
            // p_8 is an unsigned byte, so -28 is stored as 228. The count runs up to 255, wraps to
            // 0 and stops at 8: 28 + 8 = 36 passes. The argument of the function is lost, and p_8
            // is 8 afterwards.
            for (p_8 = (-28); (p_8 != 8); ++p_8)
            { 
                int32_t l_426 = 0xB6F072E3;
                // The last comma makes p_8 the value that is ORed into l_426, which is initialized
                // afresh on each pass. The lasting effect is the store through l_12: g_13 gets the
                // low byte of l_194[2].
                l_426 |= ((((safe_rshift_func_int16_t_s_s((safe_mul_func_int8_t_s_s(((*l_369) == (void*)0), (((*l_12) = (*l_373)) ^ ((0U >= 0x65D6) == (*l_407))))), 11)) || (safe_mul_func_uint16_t_u_u((4 != p_8), (((g_133 || (*l_25)) & (*l_25)) == 0x794FBEF7)))) < (*l_407)) , p_8);
            }
        }
        // The body is skipped because 0 is not 25, yet the statement matters: it clears g_273, and
        // with it *g_352 and **g_351, which the code below reads.
        for (g_273 = 0; (g_273 == 25); ++g_273)
        { 
            l_372 = &l_401[0];
        }
        g_431 = l_429;
    }
    // Keeps the low five bits of the integer behind g_433, as l_435 is 0x1F, and branches on what
    // is left. With g_402 at its initial 0 the result is 0, and the function returns through g_370
    // in the else part.
    if (((***g_433) &= l_435))
    { 
        int32_t l_450 = 1;
        int32_t l_451 = 0x8DD11703;
        uint16_t *l_461 = &g_92[3];
        const uint32_t l_470 = 0x93BFC38B;
        struct S0 *l_483 = (void*)0;
        struct S0 **l_482 = &l_483;
        struct S0 **l_484 = &l_483;
        struct S0 **l_490 = &g_488;
        struct S1 *l_518 = &g_519;
        // Only clears g_63, since 0 is not greater than 37. The step would add 6 with csmith's
        // 8-bit unsigned addition, which wraps modulo 256.
        for (g_63 = 0; (g_63 > 37); g_63 = safe_add_func_uint8_t_u_u(g_63, 6))
        { 
            uint32_t l_438 = 0x7C2083D5;
            ++l_438;
            l_451 ^= (safe_add_func_uint32_t_u_u(((((*l_25) && (g_184 == 0x06E5)) , ((**g_351) <= ((((1 < (((+(g_11 <= 0x0D86)) != (safe_rshift_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_u(2U, 2)), 1))) ^ (safe_div_func_int8_t_s_s(0, 0xE9)))) , l_438) > 0x4B2B) | (*g_69)))) & l_450), p_8));
        }
        // Reads g_11, which the g_111 loop leaves at 1. Both branches can change it again through
        // l_25, so the test must come before them.
        if ((*l_25))
        { 
            uint16_t l_466[6][1] = {{0xBEE8},{0xB640},{0xBEE8},{0xB640},{0xBEE8},{0xB640}};
            uint8_t *l_477[10][5] = {{&g_63,&g_91,&g_91,&g_63,&g_91},{&g_48,&l_435,&l_435,&l_435,&g_48},{&g_91,&g_63,&g_91,&g_91,&g_63},{&g_48,&g_63,(void*)0,&l_435,(void*)0},{&g_63,&g_63,&g_48,&g_63,&g_63},{(void*)0,&l_435,(void*)0,&g_63,&g_48},{&g_63,&g_91,&g_91,&g_63,&g_91},{&g_48,&l_435,&l_435,&l_435,&g_48},{&g_91,&g_63,&g_91,&g_91,&g_63},{&g_48,&g_63,(void*)0,&l_435,(void*)0}};
            uint8_t **l_476[8] = {&l_477[1][4],&l_477[1][4],&l_477[4][2],&l_477[1][4],&l_477[1][4],&l_477[4][2],&l_477[1][4],&l_477[1][4]};
            int32_t **l_501 = &g_414[0];
            int32_t l_504 = 0xE4184336;
            int i, j;
            // l_342 holds the address of g_339, so this asks whether g_339 is null. It points at
            // g_340 from the start, and a null g_340 does not make the test true; the else part is
            // taken.
            if (((*l_342) == (void*)0))
            { 
                uint16_t *l_452 = &g_92[0];
                uint16_t **l_462 = &l_452;
                int8_t *l_467 = (void*)0;
                int8_t *l_468 = (void*)0;
                int8_t *l_469 = &g_276;
                int32_t l_471 = 0x5C464219;
                int16_t l_472 = 0x1A7B;
                struct S0 ***l_489[10] = {&g_487,&g_487,&g_487,&g_487,&g_487,&g_487,&g_487,&g_487,&g_487,&g_487};
                uint32_t *l_498 = (void*)0;
                uint32_t *l_499 = &g_198;
                int i;
                (***g_433) = (((*l_452)++) , (safe_sub_func_int8_t_s_s((0xD9B8 < 0xA0E1), ((((***g_433) == p_8) >= (safe_mod_func_int16_t_s_s((g_111 &= ((((*l_25) ^= (safe_mul_func_int16_t_s_s((**g_351), 0x1811))) ^ ((l_461 == ((*l_462) = l_452)) ^ ((safe_mod_func_int32_t_s_s((((*l_461) = (((*l_469) ^= (((+((*l_12) |= ((l_466[3][0] = (&l_410 != &g_198)) ^ 0xC6))) <= p_8) | 0x7B)) ^ l_470)) || p_8), 0xFDC092EF)) || l_471))) , (**g_351))), l_472))) , p_8))));
                (***g_433) = (0U < (((&p_8 == ((safe_rshift_func_int8_t_s_s((((*l_499) = (((((+((((p_8 || (0xF426D729 != ((void*)0 == l_476[3]))) , ((*l_25) = (safe_div_func_int16_t_s_s((safe_add_func_uint16_t_u_u(p_8, (((**g_351) = ((((l_484 = l_482) != (l_490 = ((safe_mul_func_uint16_t_u_u((p_8 > g_227), 0x4368)) , g_487))) && 0x63) , 0x1373)) > 0x0E93))), l_470)))) & 255U) > 0xE56B442E)) , l_491) == g_493) , (***g_433)) <= p_8)) & l_450), 3)) , (void*)0)) , 0) || (*l_25)));
            }
            else
            { 
                // The comma discards everything before 0x0849B00E, so the net result is l_504 ^=
                // 0x0849B00E & p_8. For p_8 = 5 the mask is 4 and 0xE4184336 becomes 0xE4184332.
                // The assignment of l_501 in the discarded part gives it its own value back.
                l_504 ^= ((((~(((*g_352) && ((&l_25 != (l_501 = (l_470 , l_501))) < (*l_25))) , (safe_sub_func_int16_t_s_s((**g_351), ((((**l_501) & 0x50) | (*g_370)) != 0x12F4))))) && 0x021A) , 0x0849B00E) & p_8);
            }
            // The unsigned byte is returned as a signed one, so with gcc values from 128 up come
            // back negative: 244 is returned as -12.
            return p_8;
        }
        else
        { 
            // Names the first entry of l_194. The statement before the g_512 loop stores its
            // remainder there, and that loop then compares the entry with itself.
            int32_t *l_507 = &l_194[0];
            struct S1 *l_511[5][8] = {{&g_514,&g_516,&g_514,&g_513,&g_513,&g_514,&g_516,&g_514},{&g_512,&g_513,&g_515[1][8][1],&g_513,&g_512,&g_512,&g_513,&g_515[1][8][1]},{&g_512,&g_512,&g_513,&g_515[1][8][1],&g_513,&g_512,&g_512,&g_513},{&g_514,&g_513,&g_513,&g_514,&g_516,&g_514,&g_513,&g_513},{&g_513,&g_516,&g_515[1][8][1],&g_515[1][8][1],&g_516,&g_513,&g_516,&g_515[1][8][1]}};
            int i, j;
            // 0 is not <= -17, so the only effect is g_19 = 0. This also changes what later calls
            // of func_14 return, because they read g_19.
            for (g_19 = 0; (g_19 <= (-17)); g_19 = safe_sub_func_uint8_t_u_u(g_19, 5))
            { 
                (**g_433) = l_507;
                return p_8;
            }
            // Resets g_226 to 0 and skips the body, as 0 is below 7. The local pointer table
            // inside is therefore not built.
            for (g_226 = 0; (g_226 >= 7); ++g_226)
            { 
                int32_t *l_510 = &g_132;
                struct S1 **l_517[4][3][8] = {{{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]},{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]},{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]}},{{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]},{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]},{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]}},{{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]},{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]},{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]}},{{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]},{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]},{&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1],&l_511[2][1]}}};
                int i, j, k;
                l_510 = &l_134;
                l_511[2][1] = (l_518 = l_511[2][1]);
            }
            (*l_507) = ((safe_div_func_int16_t_s_s((0xFD9E && 0x060D), l_451)) , (safe_mod_func_int32_t_s_s((g_515[1][8][1].f0.f0 , 1), (((safe_rshift_func_int8_t_s_s((safe_mul_func_int16_t_s_s(((**g_351) = (safe_add_func_int32_t_s_s(((*l_25) ^= p_8), (g_513.f0.f8 = ((((((p_8 > ((safe_add_func_int32_t_s_s(l_470, 0xBE83BFA7)) || l_450)) > (-1)) == 0xB8) && p_8) < p_8) , g_516.f0.f5))))), 0U)), p_8)) & 1) || 0xE078))));
            // Counts in a struct field that main includes in the checksum: five passes, from 12 to
            // 16, leaving 17. Each pass sets bit 0 of g_11, because the slots g_233[2] and
            // g_233[4] have different addresses although their contents are equal.
            for (g_512.f0.f8 = 12; (g_512.f0.f8 != 17); g_512.f0.f8++)
            { 
                (*l_25) |= (&g_233[2] != (((*l_507) < (*l_507)) , &g_233[4]));
            }
        }
    }
    else
    { 
        // Gives g_276 while g_370 is unchanged. When the earlier func_37 call took place, g_370
        // points at g_13 instead: for an argument of 200 with the initial globals, the bits of 200
        // come back as -56.
        return (*g_370);
    }
    // Reached only from the part above that found ***g_433 non-zero after masking. The value is
    // p_8 after the changes made by the loops, narrowed to a signed byte.
    return p_8;
}



// Returns g_19 and lowers g_22 by one; neither parameter has a part in the result. Callers pass
// nested calls as the first argument, so what matters there is that func_37 and func_30 run before
// this body and that their stores are visible to it.
static const uint32_t  func_14(int8_t * p_15, int32_t  p_16)
{ 
    int32_t *l_18 = &g_19;
    int32_t *l_20 = &g_19;
    int32_t *l_21[1];
    int i;
    for (i = 0; i < 1; i++)
        l_21[i] = &g_19;
    // A 16-bit unsigned decrement: 0 wraps to 65535. Two calls in one expression lower g_22 twice,
    // unless func_30 runs between them and resets it.
    --g_22;
    return (*l_18);
}



// Returns p_34 unchanged and works through globals. It clears the integer behind g_69, sets g_63
// to 1, leaves g_22 at 5 and masks g_111. With g_69 on g_11, the 1 that func_37 has just stored in
// g_11 is therefore gone after this call.
static int8_t * func_30(uint16_t  p_31, uint16_t  p_32, int32_t  p_33, int8_t * p_34)
{ 
    uint8_t *l_98 = &g_63;
    int32_t **l_100[4][2][5] = {{{&g_69,&g_69,&g_69,(void*)0,&g_69},{&g_69,&g_69,(void*)0,(void*)0,&g_69}},{{&g_69,(void*)0,&g_69,&g_69,&g_69},{&g_69,&g_69,(void*)0,&g_69,&g_69}},{{&g_69,(void*)0,(void*)0,&g_69,&g_69},{(void*)0,&g_69,(void*)0,&g_69,&g_69}},{{&g_69,&g_69,(void*)0,&g_69,(void*)0},{&g_69,(void*)0,&g_69,&g_69,(void*)0}}};
    int32_t ***l_99 = &l_100[1][1][3];
    int i, j, k;
    // Four passes with the global as counter, so code that depends on g_22 must not run inside.
    // The XOR in the body has no effect on *g_69: its last operand asks whether a signed 16-bit
    // value is above 0xD2A5, or 53925, which is false, and the & turns the whole mask into 0.
    for (g_22 = 1; (g_22 <= 4); g_22 += 1)
    { 
        // Points at l_99, so the assignment through l_101 in the body writes back the value
        // already there. It is compared with g_102, which is null, giving 1.
        int32_t ****l_101 = &l_99;
        // Each pass narrows g_111 to the bits set in (p_32 != 0) ^ p_31 when the inner shift
        // result differs from g_13. With both arguments 5 that mask is 1 ^ 5 = 4, so an initial
        // -6, whose bit 2 is clear, becomes 0.
        int16_t *l_110 = &g_111;
        int32_t *l_112 = (void*)0;
        (*g_69) ^= ((((((+(safe_lshift_func_uint8_t_u_u(p_33, 3))) , l_98) == ((0x8E && 0xA1) , p_34)) > g_13) | (((*l_101) = l_99) != g_102)) & (((*l_110) &= (((safe_mod_func_int32_t_s_s((!(safe_lshift_func_uint8_t_u_s(((safe_lshift_func_uint8_t_u_u(((*l_98) = (p_33 <= g_91)), g_22)) != g_13), 6))), 4294967289U)) != p_32) ^ p_31)) > 0xD2A5));
        (*g_69) &= p_33;
        (*g_69) &= p_32;
        // Reuses the parameter as counter and leaves it at 0. The next pass of the outer loop then
        // ANDs *g_69 with 0, so the value left by the first pass, masked with p_33 and p_32, does
        // not last beyond the second.
        for (p_33 = 3; (p_33 >= 1); p_33 -= 1)
        { 
            l_112 = &g_19;
        }
    }
    // The pointer is neither followed nor changed here, only compared, so a null argument is
    // accepted and comes back as null.
    return p_34;
}



// Sets g_11 to 1 and returns the address of g_13. No parameter affects this result, since p_38 is
// overwritten before the loop tests it. The caller in func_7 stores the returned address in g_17
// and g_370, which makes *g_370 mean g_13 from then on.
static int8_t * func_37(uint8_t  p_38, int8_t * p_39, const int32_t * p_40, int16_t  p_41, const int8_t * p_42)
{ 
    int32_t *l_54 = &g_11;
    int32_t **l_55 = &l_54;
    const int32_t *l_89 = &g_19;
    const int32_t **l_88 = &l_89;
    // Leads to l_88, so the assignment through l_87 near the end changes that local and makes it
    // hold the address of the parameter p_40. The caller's pointer and the integer it points at
    // are untouched.
    const int32_t ***l_87 = &l_88;
    int8_t *l_90 = &g_13;
    (*l_55) = l_54;
    (*l_54) = 1;
    // p_38 is set to 0 and 0 is not >= 22, so control passes straight to the statements after the
    // loop, and the stores in its body to g_13, g_48, g_63 and g_69 do not take place.
    for (p_38 = 0; (p_38 >= 22); ++p_38)
    { 
        uint32_t l_60[5][7] = {{4294967295U,0x49CF94A2,0x104E0BBE,6U,0x104E0BBE,0x49CF94A2,4294967295U},{0x00DD038C,0x51449BAB,4294967287U,0x84865E5A,4294967287U,0x51449BAB,0x00DD038C},{4294967295U,0x49CF94A2,0x104E0BBE,6U,0x104E0BBE,0x49CF94A2,4294967295U},{0x00DD038C,0x51449BAB,4294967287U,0x84865E5A,4294967287U,0x51449BAB,0x00DD038C},{4294967295U,0x49CF94A2,0x104E0BBE,6U,0x104E0BBE,0x49CF94A2,4294967295U}};
        const int32_t **l_83 = (void*)0;
        const int32_t **l_84 = (void*)0;
        const int32_t *l_86 = &g_19;
        const int32_t **l_85 = &l_86;
        int i, j;
        (*l_55) = &g_11;
        // The step works on an unsigned byte and is then stored in a signed one. From 24 the
        // values are 17, 10, 3, then 252 stored as -4, which still passes the test, then 245
        // stored as -11, which ends the loop.
        for (g_13 = 24; (g_13 >= (-9)); g_13 = safe_sub_func_uint8_t_u_u(g_13, 7))
        { 
            uint8_t l_70 = 252U;
            int32_t *l_82 = &g_19;
            // The test holds for 4, so the return in the body ends the function on the first pass
            // with g_11 equal to 4.
            for (g_11 = 4; (g_11 >= 0); g_11 -= 1)
            { 
                int8_t *l_61 = &g_13;
                return l_61;
            }
            for (g_48 = 0; (g_48 <= 4); g_48 += 1)
            { 
                uint8_t *l_62 = &g_63;
                (*l_55) = (void*)0;
                // The decrement uses the old g_63. A non-zero value makes the || true, so g_11
                // keeps only bit 0. A zero value leads to !0xB9AA6B35, which is 0, so g_11 is
                // cleared and g_63 wraps to 255.
                g_11 &= (((*l_62)--) || (!0xB9AA6B35));
            }
            (*l_82) &= (safe_lshift_func_uint16_t_u_s((&g_19 != (g_69 = &g_11)), (l_70 >= ((safe_div_func_int8_t_s_s(((((g_48 < (((l_70 , p_40) == p_40) >= (safe_sub_func_int8_t_s_s((safe_lshift_func_int8_t_s_u((safe_mul_func_uint16_t_u_u(((+9) & (&p_38 != &p_38)), 0x4779)), 4)), 0xCE)))) <= 0x6E5D1C1B) , 0xAEAAC79E) || 0xD26016E5), 255U)) < p_38))));
        }
        (*l_85) = p_40;
    }
    (*l_87) = (p_38 , &p_40);
    // l_90 is not reassigned in the function, so this is still &g_13. A global's address stays
    // valid after the return.
    return l_90;
}





// Runs func_1 and then folds the integer globals into one running CRC in a fixed order. Two builds
// of the program agree only if every value and the order are the same. Pointers are left out,
// since their values depend on where the linker places the objects.
int main (void)
{
    int i, j, k;
    // Stays 0, so only the final checksum is reported. A non-zero value would also turn on the
    // index lines below, and with csmith's transparent_crc a line for each variable, which helps
    // to find the first value that differs between two runs.
    int print_hash_value = 0;
    platform_main_begin();
    // csmith's CRC code looks up each byte in a table that this call fills, so it must come before
    // the first transparent_crc.
    crc32_gentab();
    func_1();
    // The CRC depends on the sequence, so moving, adding or dropping one of these calls changes
    // the final number even when the values are the same. The string serves as a label and not as
    // data for the checksum.
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_13, "g_13", print_hash_value);
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_22, "g_22", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    transparent_crc(g_63, "g_63", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    // Each of the five elements is added on its own. The label is the literal text g_92[i], so the
    // separate index line is needed to tell the elements apart in verbose output.
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_92[i], "g_92[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_111, "g_111", print_hash_value);
    transparent_crc(g_132, "g_132", print_hash_value);
    transparent_crc(g_133, "g_133", print_hash_value);
    transparent_crc(g_135, "g_135", print_hash_value);
    // Constants are included too: a wrong initial value in read-only data would show in the
    // checksum just like a wrong store.
    transparent_crc(g_168, "g_168", print_hash_value);
    transparent_crc(g_184, "g_184", print_hash_value);
    transparent_crc(g_198, "g_198", print_hash_value);
    transparent_crc(g_226, "g_226", print_hash_value);
    transparent_crc(g_227, "g_227", print_hash_value);
    transparent_crc(g_230, "g_230", print_hash_value);
    // g_234 is volatile, so each field is read from memory at this point. Passing the fields one
    // by one also keeps the checksum independent of the struct's layout and byte order in memory.
    transparent_crc(g_234.f0, "g_234.f0", print_hash_value);
    transparent_crc(g_234.f1, "g_234.f1", print_hash_value);
    transparent_crc(g_234.f2, "g_234.f2", print_hash_value);
    transparent_crc(g_234.f3, "g_234.f3", print_hash_value);
    transparent_crc(g_234.f4, "g_234.f4", print_hash_value);
    transparent_crc(g_234.f5, "g_234.f5", print_hash_value);
    transparent_crc(g_234.f6, "g_234.f6", print_hash_value);
    transparent_crc(g_234.f7, "g_234.f7", print_hash_value);
    transparent_crc(g_234.f8, "g_234.f8", print_hash_value);
    transparent_crc(g_273, "g_273", print_hash_value);
    transparent_crc(g_276, "g_276", print_hash_value);
    transparent_crc(g_402, "g_402", print_hash_value);
    transparent_crc(g_404, "g_404", print_hash_value);
    transparent_crc(g_495, "g_495", print_hash_value);
    transparent_crc(g_496, "g_496", print_hash_value);
    transparent_crc(g_497, "g_497", print_hash_value);
    // The S1 objects are added field by field in declaration order, signed and unsigned members
    // alike. A signed field such as f1 is converted to the parameter type of transparent_crc, so
    // its sign is part of what is checked.
    transparent_crc(g_512.f0.f0, "g_512.f0.f0", print_hash_value);
    transparent_crc(g_512.f0.f1, "g_512.f0.f1", print_hash_value);
    transparent_crc(g_512.f0.f2, "g_512.f0.f2", print_hash_value);
    transparent_crc(g_512.f0.f3, "g_512.f0.f3", print_hash_value);
    transparent_crc(g_512.f0.f4, "g_512.f0.f4", print_hash_value);
    transparent_crc(g_512.f0.f5, "g_512.f0.f5", print_hash_value);
    transparent_crc(g_512.f0.f6, "g_512.f0.f6", print_hash_value);
    transparent_crc(g_512.f0.f7, "g_512.f0.f7", print_hash_value);
    transparent_crc(g_512.f0.f8, "g_512.f0.f8", print_hash_value);
    transparent_crc(g_513.f0.f0, "g_513.f0.f0", print_hash_value);
    transparent_crc(g_513.f0.f1, "g_513.f0.f1", print_hash_value);
    transparent_crc(g_513.f0.f2, "g_513.f0.f2", print_hash_value);
    transparent_crc(g_513.f0.f3, "g_513.f0.f3", print_hash_value);
    transparent_crc(g_513.f0.f4, "g_513.f0.f4", print_hash_value);
    transparent_crc(g_513.f0.f5, "g_513.f0.f5", print_hash_value);
    transparent_crc(g_513.f0.f6, "g_513.f0.f6", print_hash_value);
    transparent_crc(g_513.f0.f7, "g_513.f0.f7", print_hash_value);
    transparent_crc(g_513.f0.f8, "g_513.f0.f8", print_hash_value);
    transparent_crc(g_514.f0.f0, "g_514.f0.f0", print_hash_value);
    transparent_crc(g_514.f0.f1, "g_514.f0.f1", print_hash_value);
    transparent_crc(g_514.f0.f2, "g_514.f0.f2", print_hash_value);
    transparent_crc(g_514.f0.f3, "g_514.f0.f3", print_hash_value);
    transparent_crc(g_514.f0.f4, "g_514.f0.f4", print_hash_value);
    transparent_crc(g_514.f0.f5, "g_514.f0.f5", print_hash_value);
    transparent_crc(g_514.f0.f6, "g_514.f0.f6", print_hash_value);
    transparent_crc(g_514.f0.f7, "g_514.f0.f7", print_hash_value);
    transparent_crc(g_514.f0.f8, "g_514.f0.f8", print_hash_value);
    // Adds 7 * 10 * 3 = 210 elements with nine fields each, 1890 values in all, which is the
    // largest share of the checksum. The last index varies fastest, matching the order of the
    // array in memory.
    for (i = 0; i < 7; i++)
    {
        for (j = 0; j < 10; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_515[i][j][k].f0.f0, "g_515[i][j][k].f0.f0", print_hash_value);
                transparent_crc(g_515[i][j][k].f0.f1, "g_515[i][j][k].f0.f1", print_hash_value);
                transparent_crc(g_515[i][j][k].f0.f2, "g_515[i][j][k].f0.f2", print_hash_value);
                transparent_crc(g_515[i][j][k].f0.f3, "g_515[i][j][k].f0.f3", print_hash_value);
                transparent_crc(g_515[i][j][k].f0.f4, "g_515[i][j][k].f0.f4", print_hash_value);
                transparent_crc(g_515[i][j][k].f0.f5, "g_515[i][j][k].f0.f5", print_hash_value);
                transparent_crc(g_515[i][j][k].f0.f6, "g_515[i][j][k].f0.f6", print_hash_value);
                transparent_crc(g_515[i][j][k].f0.f7, "g_515[i][j][k].f0.f7", print_hash_value);
                transparent_crc(g_515[i][j][k].f0.f8, "g_515[i][j][k].f0.f8", print_hash_value);
                // Written after the nine fields of an element, so in verbose output an index line
                // belongs to the lines above it.
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_516.f0.f0, "g_516.f0.f0", print_hash_value);
    transparent_crc(g_516.f0.f1, "g_516.f0.f1", print_hash_value);
    transparent_crc(g_516.f0.f2, "g_516.f0.f2", print_hash_value);
    transparent_crc(g_516.f0.f3, "g_516.f0.f3", print_hash_value);
    transparent_crc(g_516.f0.f4, "g_516.f0.f4", print_hash_value);
    transparent_crc(g_516.f0.f5, "g_516.f0.f5", print_hash_value);
    transparent_crc(g_516.f0.f6, "g_516.f0.f6", print_hash_value);
    transparent_crc(g_516.f0.f7, "g_516.f0.f7", print_hash_value);
    transparent_crc(g_516.f0.f8, "g_516.f0.f8", print_hash_value);
    transparent_crc(g_519.f0.f0, "g_519.f0.f0", print_hash_value);
    transparent_crc(g_519.f0.f1, "g_519.f0.f1", print_hash_value);
    transparent_crc(g_519.f0.f2, "g_519.f0.f2", print_hash_value);
    transparent_crc(g_519.f0.f3, "g_519.f0.f3", print_hash_value);
    transparent_crc(g_519.f0.f4, "g_519.f0.f4", print_hash_value);
    transparent_crc(g_519.f0.f5, "g_519.f0.f5", print_hash_value);
    transparent_crc(g_519.f0.f6, "g_519.f0.f6", print_hash_value);
    transparent_crc(g_519.f0.f7, "g_519.f0.f7", print_hash_value);
    transparent_crc(g_519.f0.f8, "g_519.f0.f8", print_hash_value);
    transparent_crc(g_546, "g_546", print_hash_value);
    transparent_crc(g_557.f0.f0, "g_557.f0.f0", print_hash_value);
    transparent_crc(g_557.f0.f1, "g_557.f0.f1", print_hash_value);
    transparent_crc(g_557.f0.f2, "g_557.f0.f2", print_hash_value);
    transparent_crc(g_557.f0.f3, "g_557.f0.f3", print_hash_value);
    transparent_crc(g_557.f0.f4, "g_557.f0.f4", print_hash_value);
    transparent_crc(g_557.f0.f5, "g_557.f0.f5", print_hash_value);
    transparent_crc(g_557.f0.f6, "g_557.f0.f6", print_hash_value);
    transparent_crc(g_557.f0.f7, "g_557.f0.f7", print_hash_value);
    transparent_crc(g_557.f0.f8, "g_557.f0.f8", print_hash_value);
    // The XOR with all ones is the usual last step of CRC-32, applied once when all values are in.
    // More transparent_crc calls would have to go above this line to be part of the reported
    // number.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    // Returning matters more than the value: program_main ignores the result but stores
    // RESULT_DONE only after main comes back. Without that mark the runner puts "program not
    // finished: " before the text, or "program fault: " if the fault mark is there.
    return 0;
}
