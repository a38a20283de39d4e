// The report printed when the process meets a fault that nothing handles (an invalid memory
// access, an integer division by zero, an illegal instruction, a bus error, a stack that has
// overflowed): "*** crash: exception CODE at ADDRESS", then up to 32 frames of the faulting
// thread with their function names and source lines; then the process ends on the fault.
#pragma once

// Installs the fault handler; the first step of runtime_main.
void install_crash_handler();
