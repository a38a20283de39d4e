// Moves the machine's registers between `cpu_context` and the interpreter.
#pragma once

// Copies `cpu_context` into the interpreter, marks it as holding the CPU and passes it the
// pending interrupt level.
void interp_load_context();

// Copies the interpreter's registers back into `cpu_context` and releases the CPU.
void interp_store_context();
