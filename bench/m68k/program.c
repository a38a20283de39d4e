/* A CPU-bound 68000 program for the interpreter benchmark: integer loops, a sort, a sieve,
 * a bitwise CRC-32 and word multiplies and divides. Freestanding: no libc, no libgcc (its
 * Debian build is not plain 68000 code), so only 16 x 16 multiplies and 32 / 16 divides.
 * The benchmark also compiles it for the host, to know the result the 68000 must reach. */

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned int u32;
typedef int s32;

u32 benchmark(void);

#ifdef __mc68000__
/* Runs the benchmark, stores the result at $FFFF00 (which the host watches) and stops. */
__asm__(
    "  .section .text.start,\"ax\"\n"
    "  .globl _start\n"
    "_start:\n"
    "  move.l #0x80000,%sp\n"
    "  jsr benchmark\n"
    "  move.l %d0,0xFFFF00\n"
    "  stop #0x2700\n"
    "  bra _start\n");
#endif

static u16 seed;

static u16 next_random(void)
{
    seed = (u16)(seed * 25173u + 13849u); /* 16-bit LCG: one MULU.W */
    return seed;
}

/* DIVU.W and MULU.W, written out so that gcc never widens them into libgcc calls. */
static u16 divu(u32 n, u16 d, u16* remainder)
{
#ifdef __mc68000__
    u32 r = n;
    __asm__("divu.w %1,%0" : "+d"(r) : "dm"(d) : "cc");
    *remainder = (u16)(r >> 16);
    return (u16)r;
#else
    *remainder = (u16)(n % d);
    return (u16)(n / d);
#endif
}

static u32 mulu(u16 a, u16 b)
{
#ifdef __mc68000__
    u32 r = a;
    __asm__("mulu.w %1,%0" : "+d"(r) : "dm"(b) : "cc");
    return r;
#else
    return (u32)a * b;
#endif
}

#define COUNT 1024
static u16 values[COUNT];
static u8 sieve[8192];

static void quicksort(u16* a, int n)
{
    while (n > 16) {
        u16 pivot = a[n / 2];
        int i = 0, j = n - 1;
        for (;;) {
            while (a[i] < pivot)
                ++i;
            while (a[j] > pivot)
                --j;
            if (i >= j)
                break;
            u16 t = a[i];
            a[i++] = a[j];
            a[j--] = t;
        }
        /* Recurse into the smaller side, loop on the larger. */
        if (j + 1 < n - j - 1) {
            quicksort(a, j + 1);
            a += j + 1;
            n -= j + 1;
        } else {
            quicksort(a + j + 1, n - j - 1);
            n = j + 1;
        }
    }
    for (int i = 1; i < n; ++i) { /* insertion sort for the short runs */
        u16 v = a[i];
        int k = i;
        for (; k > 0 && a[k - 1] > v; --k)
            a[k] = a[k - 1];
        a[k] = v;
    }
}

/* CRC-32 of the words as the 68000 stores them, high byte first. */
static u32 crc32(const u16* p, int n)
{
    u32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < 2 * n; ++i) {
        crc ^= (u8)(i & 1 ? p[i / 2] : p[i / 2] >> 8);
        for (int b = 0; b < 8; ++b)
            crc = (crc >> 1) ^ (0xEDB88320u & -(crc & 1));
    }
    return ~crc;
}

static int primes_below(int n)
{
    for (int i = 0; i < n; ++i)
        sieve[i] = 1;
    sieve[0] = sieve[1] = 0;
    for (u16 i = 2; mulu(i, i) < (u32)n; ++i)
        if (sieve[i])
            for (u32 k = mulu(i, i); k < (u32)n; k += i)
                sieve[k] = 0;
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += sieve[i];
    return count;
}

static u32 arithmetic(void)
{
    u32 sum = 0;
    for (u16 i = 1; i < 2000; ++i) {
        u16 remainder;
        u32 square = mulu(i, i);
        u16 q = divu(square + 12345u, (u16)(i | 1), &remainder);
        s32 signed_product = (s32)(short)(q ^ 0x5A5A) * (short)remainder; /* MULS.W */
        sum += (u32)signed_product ^ (sum << 3) ^ (sum >> 7);
    }
    return sum;
}

u32 benchmark(void)
{
    seed = 1;
    for (int i = 0; i < COUNT; ++i)
        values[i] = next_random();
    quicksort(values, COUNT);
    u32 sorted = 1;
    for (int i = 1; i < COUNT; ++i)
        sorted &= values[i - 1] <= values[i];

    u32 result = crc32(values, COUNT);
    result += (u32)primes_below(sizeof sieve) << 16;
    result ^= arithmetic();
    return sorted ? result : 0;
}
