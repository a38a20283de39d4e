/* bios.ld - layout of the stand-in system ROM "kb-q7.kb1" at 0xC00000: its vector table first
   (the machine shows it at address 0), then code and strings. It keeps no data of its own. */
OUTPUT_FORMAT("elf32-m68k")
ENTRY(sys_reset)
MEMORY { rom (rx) : ORIGIN = 0xC00000, LENGTH = 0x20000 }
SECTIONS {
    .vectors 0xC00000 : { KEEP(*(.vectors)) } > rom
    .text : { *(.text .text.*) *(.rodata .rodata.*) . = ALIGN(2); } > rom
    /DISCARD/ : { *(.data*) *(.bss*) *(.comment) *(.note*) *(.debug*) }
}
