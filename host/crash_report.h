// The report printed when the process meets a fault that nothing handles.
#pragma once

// Installs the fault handler; the first step of runtime_main.
void install_crash_handler();
