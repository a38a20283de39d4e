/* bank.ld - layout of one bank of "731-p2.sp2" as the 68000 sees it in the window at 0x200000:
   signature and code first, the data table in the window's last 64 KB page. */
OUTPUT_FORMAT("elf32-m68k")
MEMORY { window (rx) : ORIGIN = 0x200000, LENGTH = 0x100000 }
SECTIONS {
    .text 0x200000 : { *(.text .text.*) *(.rodata .rodata.*) } > window
    .bankdata 0x2F0000 : { KEEP(*(.bankdata)) } > window
    /DISCARD/ : { *(.data*) *(.bss*) *(.comment) *(.note*) *(.debug*) }
}
