/* cpu_bench.ld - the benchmark program's "731-p1.p1": vectors at 0, code after them; its
   variables in work RAM (never initialised: the program writes them before it reads them). */
OUTPUT_FORMAT("elf32-m68k")
ENTRY(start)
SECTIONS {
    .vectors 0x000000 : { KEEP(*(.vectors)) }
    .text 0x000400 : { *(.text .text.*) *(.rodata .rodata.*) . = ALIGN(2); }
    .bss 0x101000 (NOLOAD) : { *(.bss .bss.* COMMON .data .data.*) }
    /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.debug*) }
}
