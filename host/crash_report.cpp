#include "host/crash_report.h"

// No handler yet: a fault ends the process with the system's own report.
void install_crash_handler() {}
