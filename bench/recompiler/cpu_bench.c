/* cpu_bench.c - the CPU-bound 68000 program of bench_native_cpu: a sieve, a sort, a bitwise
 * CRC-32 and a string pass over work RAM, with no multiply or divide (the 68000 has no 32-bit
 * ones and the program brings no helpers). Returns a checksum of everything it computed. */
#include <stdint.h>

#define RAM ((volatile uint8_t*)0x100100)

static uint8_t sieve[4096];
static uint16_t values[256];
static char text[512];

static uint32_t crc32(const uint8_t* p, uint32_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    while (n--) {
        crc ^= *p++;
        for (int k = 0; k < 8; k++)
            crc = (crc >> 1) ^ (0xEDB88320u & -(crc & 1));
    }
    return ~crc;
}

static uint32_t primes(void)
{
    uint32_t count = 0;
    for (uint32_t i = 0; i < sizeof sieve; i++)
        sieve[i] = 1;
    for (uint32_t i = 2; i < sizeof sieve; i++) {
        if (!sieve[i])
            continue;
        count++;
        for (uint32_t j = i + i; j < sizeof sieve; j += i)
            sieve[j] = 0;
    }
    return count;
}

static uint32_t sort(uint32_t seed)
{
    for (int i = 0; i < 256; i++) {
        seed = seed ^ (seed << 13);
        seed = seed ^ (seed >> 17);
        seed = seed ^ (seed << 5);
        values[i] = (uint16_t)seed;
    }
    for (int i = 1; i < 256; i++) {
        uint16_t v = values[i];
        int j = i - 1;
        while (j >= 0 && values[j] > v) {
            values[j + 1] = values[j];
            j--;
        }
        values[j + 1] = v;
    }
    return values[0] ^ ((uint32_t)values[128] << 16) ^ values[255];
}

static uint32_t strings(void)
{
    uint32_t sum = 0;
    for (int i = 0; i < 511; i++)
        text[i] = (char)('a' + (i & 15));
    text[511] = 0;
    for (int round = 0; round < 4; round++) {
        for (char* p = text; *p; p++) {
            if (*p >= 'a' && *p <= 'z')
                *p = (char)(*p - 'a' + 'A');
            else
                *p = (char)(*p - 'A' + 'a');
            sum = (sum << 1 | sum >> 31) ^ (uint8_t)*p;
        }
    }
    for (int i = 0; i < 64; i++)
        RAM[i] = text[i];
    return sum;
}

uint32_t bench_main(void)
{
    uint32_t sum = primes();
    sum ^= sort(0x12345678u) << 1;
    sum ^= crc32((const uint8_t*)0x000400, 2048);
    sum ^= strings() << 3;
    return sum;
}
