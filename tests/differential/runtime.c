/* runtime.c - what a freestanding C program needs on the plain 68000: the memory functions gcc
 * calls, 32-bit multiply and divide (Debian's m68k libgcc is 68020 code), and a printf that
 * writes into the result block in work RAM, where the harness reads it after the run.
 * Compiled with -fno-builtin -fno-tree-loop-distribute-patterns so that none of these loops is
 * turned back into a call of itself.
 */
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

#include "runtime.h"

struct result {
    uint32_t magic;
    uint32_t length;
    char text[RESULT_TEXT_SIZE];
};
#define result (*(volatile struct result*)RESULT_BLOCK)

int main(void);

void program_main(void)
{
    result.magic = 0;
    result.length = 0;
    main();
    result.magic = RESULT_DONE;
}

void* memcpy(void* to, const void* from, size_t n)
{
    char* d = to;
    const char* s = from;
    while (n--)
        *d++ = *s++;
    return to;
}

void* memmove(void* to, const void* from, size_t n)
{
    char* d = to;
    const char* s = from;
    if (d < s)
        return memcpy(to, from, n);
    while (n--)
        d[n] = s[n];
    return to;
}

void* memset(void* to, int c, size_t n)
{
    unsigned char* d = to;
    while (n--)
        *d++ = (unsigned char)c;
    return to;
}

int strcmp(const char* a, const char* b)
{
    while (*a && *a == *b)
        a++, b++;
    return (unsigned char)*a - (unsigned char)*b;
}

/* ---- 32-bit multiply and divide ----------------------------------------------------------- */

uint32_t __mulsi3(uint32_t a, uint32_t b)
{
    uint32_t product = 0;
    while (b) {
        if (b & 1)
            product += a;
        a <<= 1;
        b >>= 1;
    }
    return product;
}

/* Restoring division; a divisor of 0 gives a quotient of all ones and the dividend as the
   remainder (the C programs never divide by zero: csmith's safe math checks). The partial
   remainder is 33 bits wide for a divisor of 0x80000000 or more: the bit shifted out counts. */
static uint32_t divide(uint32_t n, uint32_t d, uint32_t* remainder)
{
    uint32_t q = 0, r = 0;
    for (int i = 31; i >= 0; i--) {
        const uint32_t carry = r >> 31;
        r = (r << 1) | ((n >> i) & 1);
        if (carry || r >= d) {
            r -= d;
            q |= (uint32_t)1 << i;
        }
    }
    *remainder = r;
    return q;
}

uint32_t __udivsi3(uint32_t n, uint32_t d)
{
    uint32_t r;
    return divide(n, d, &r);
}

uint32_t __umodsi3(uint32_t n, uint32_t d)
{
    uint32_t r;
    divide(n, d, &r);
    return r;
}

int32_t __divsi3(int32_t n, int32_t d)
{
    uint32_t r;
    uint32_t q = divide(n < 0 ? -(uint32_t)n : (uint32_t)n, d < 0 ? -(uint32_t)d : (uint32_t)d, &r);
    return (int32_t)(((n < 0) != (d < 0)) ? -q : q);
}

int32_t __modsi3(int32_t n, int32_t d)
{
    uint32_t r;
    divide(n < 0 ? -(uint32_t)n : (uint32_t)n, d < 0 ? -(uint32_t)d : (uint32_t)d, &r);
    return (int32_t)(n < 0 ? -r : r);
}

/* ---- printf into the result block ---------------------------------------------------------- */

static void put(char c)
{
    uint32_t n = result.length;
    if (n < RESULT_TEXT_SIZE) {
        result.text[n] = c;
        result.length = n + 1;
    }
}

static void put_number(uint32_t value, uint32_t base, int negative)
{
    char digits[12];
    int n = 0;
    do {
        uint32_t r;
        value = divide(value, base, &r);
        digits[n++] = "0123456789ABCDEF"[r];
    } while (value);
    if (negative)
        put('-');
    while (n)
        put(digits[--n]);
}

/* %X, %x (upper-case digits), %d, %u, %s, %c and %%, with an optional l; nothing else. */
int printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p; p++) {
        if (*p != '%') {
            put(*p);
            continue;
        }
        if (*++p == 'l')
            p++;
        switch (*p) {
        case 'X':
        case 'x':
            put_number(va_arg(args, uint32_t), 16, 0);
            break;
        case 'u':
            put_number(va_arg(args, uint32_t), 10, 0);
            break;
        case 'd': {
            int32_t v = va_arg(args, int32_t);
            put_number(v < 0 ? -(uint32_t)v : (uint32_t)v, 10, v < 0);
            break;
        }
        case 's':
            for (const char* s = va_arg(args, const char*); *s; s++)
                put(*s);
            break;
        case 'c':
            put((char)va_arg(args, int));
            break;
        case '\0':
            p--;
            break;
        default:
            put(*p);
        }
    }
    va_end(args);
    return 0;
}
