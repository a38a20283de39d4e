/* program.ld - a test program's "731-p1.p1": vectors at 0, the header at 0x100, code and
   constants after it; initialised data is copied to work RAM at start-up; the stack (below
   0x10E000) and the result block (0x10E000-0x10EFFF, runtime.h) lie above data and bss.
   Every variable (each in its own section) starts at an even address: gcc stores merged bytes
   of an array as words and longs, which a 68000 cannot do at an odd address. */
OUTPUT_FORMAT("elf32-m68k")
ENTRY(program_start)
MEMORY {
    rom (rx) : ORIGIN = 0x000000, LENGTH = 0x100000
    ram (rw) : ORIGIN = 0x100000, LENGTH = 0x00C000
}
SECTIONS {
    .vectors 0x000000 : { KEEP(*(.vectors)) } > rom
    .header  0x000100 : { KEEP(*(.header)) } > rom
    .text : { *(.text .text.*) *(.rodata .rodata.*) . = ALIGN(2); } > rom
    .data : ALIGN(2) SUBALIGN(2) { _data_start = .; *(.data .data.*) . = ALIGN(2); _data_end = .; } > ram AT > rom
    _data_load = LOADADDR(.data);
    .bss (NOLOAD) : ALIGN(2) SUBALIGN(2) { _bss_start = .; *(.bss .bss.* COMMON) . = ALIGN(2); _bss_end = .; } > ram
    /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.debug*) }
}
