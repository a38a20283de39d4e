| cpu_start.S - vectors and start of the CPU-bound benchmark program: runs bench_main again and
| again, keeping its result at 0x100000 and the number of rounds at 0x100004.
        .section .vectors, "ax"
        .long   0x0010F000
        .long   start
        .rept   62
        .long   start
        .endr

        .text
        .globl  start
start:
        lea     0x10F000, %sp
        clr.l   0x100004
1:      jsr     bench_main
        move.l  %d0, 0x100000
        addq.l  #1, 0x100004
        bra.s   1b
