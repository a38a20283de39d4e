// Options:   --seed 2006 --no-unions --no-bitfields --no-packed-struct --no-longlong --no-math64 --no-argc --concise --max-funcs 5 --max-block-depth 3 -o /work/wt-verify/build/tests/differential/hunt/seed_2006.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;



static volatile int32_t g_2 = 1;
static int32_t g_3 = 0x24F01C08;



static uint32_t  func_1(void);




static uint32_t  func_1(void)
{ 
    const int16_t l_8 = 4;
    int32_t l_10 = (-4);
    // The counter is the global g_3, so its initial 0x24F01C08 is lost and it leaves the loop at
    // 0, the first value past -1.
    for (g_3 = (-14); (g_3 >= (-1)); ++g_3)
    { 
        int32_t *l_9[5][6] = {{&g_3,(void*)0,&g_3,&g_3,(void*)0,&g_3},{&g_3,(void*)0,&g_3,&g_3,&g_3,&g_3},{&g_3,(void*)0,&g_3,&g_3,(void*)0,&g_3},{&g_3,(void*)0,&g_3,&g_3,(void*)0,&g_3},{&g_3,&g_3,&g_3,&g_3,(void*)0,&g_3}};
        int i, j;
        // 4 > g_3 holds for each g_3 from -14 to -1, giving 1 << 2 = 4; -4 & 4 is 4 and stays 4.
        l_10 &= (safe_lshift_func_int16_t_s_u((l_8 > g_3), 2));
    }
    return g_3;
}





int main (void)
{
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    // The result of func_1 is dropped; the checksum sees the globals it leaves, g_2 = 1 and g_3 =
    // 0.
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_3, "g_3", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
