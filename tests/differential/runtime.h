/* runtime.h - where a differential test program leaves its output in work RAM. */
#ifndef DIFFERENTIAL_RUNTIME_H
#define DIFFERENTIAL_RUNTIME_H

#define PROGRAM_STACK_TOP 0x10E000 /* the stack grows down from here */
#define RESULT_BLOCK      0x10E000 /* long magic, long text length, then the text */
#define RESULT_TEXT_SIZE  4088
#define RESULT_DONE       0x444F4E45 /* "DONE": main returned */
#define RESULT_FAULT      0x46414C54 /* "FALT": an exception ended the program */

#endif
