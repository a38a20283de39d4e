#include "host/crash_report.h"

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int max_frames = 32;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitizer_reports_faults = true;
#else
constexpr bool sanitizer_reports_faults = false;
#endif

// The report runs here, so that a stack that has overflowed is reported too. The symbol
// look-up needs far more room than the report's own code.
alignas(16) uint8_t alternate_stack[1 << 19];

// The faults that are reported, and the exception code that names each: the codes of the
// platform the report's form comes from, so one code means one kind of fault everywhere.
// A code of 0 in the table matches any si_code of its signal.
struct fault_code {
    int signal;
    int si_code;
    uint32_t code;
};

constexpr uint32_t access_violation = 0xC0000005;
constexpr uint32_t stack_overflow = 0xC00000FD;

const fault_code fault_codes[] = {
    {SIGFPE, FPE_INTDIV, 0xC0000094},                                    // integer divide by zero
    {SIGFPE, FPE_INTOVF, 0xC0000095},                                    // integer overflow
    {SIGFPE, FPE_FLTDIV, 0xC000008E},                                    // float divide by zero
    {SIGFPE, FPE_FLTOVF, 0xC0000091},                                    // float overflow
    {SIGFPE, FPE_FLTUND, 0xC0000093},                                    // float underflow
    {SIGFPE, FPE_FLTRES, 0xC000008F},                                    // float inexact result
    {SIGFPE, FPE_FLTINV, 0xC0000090},                                    // float invalid operation
    {SIGFPE, FPE_FLTSUB, 0xC000008C},                                    // array bounds exceeded
    {SIGFPE, 0, 0xC0000094},          {SIGILL, ILL_PRVOPC, 0xC0000096},  // privileged instruction
    {SIGILL, ILL_PRVREG, 0xC0000096}, {SIGILL, 0, 0xC000001D},           // illegal instruction
    {SIGBUS, BUS_ADRALN, 0x80000002},                                    // datatype misalignment
    {SIGBUS, 0, 0xC0000006},                                             // in-page error
};

const int reported_signals[] = {SIGSEGV, SIGFPE, SIGILL, SIGBUS};

uint32_t exception_code(const siginfo_t* info, uintptr_t sp)
{
    // An access next to the stack pointer that faults is the stack running out.
    if (info->si_signo == SIGSEGV) {
        uintptr_t address = reinterpret_cast<uintptr_t>(info->si_addr);
        constexpr uintptr_t near = 64 * 1024;
        return address + near >= sp && address < sp + near ? stack_overflow : access_violation;
    }
    for (const fault_code& entry : fault_codes)
        if (entry.signal == info->si_signo && (entry.si_code == 0 || entry.si_code == info->si_code))
            return entry.code;
    return access_violation;
}

// The program counters of the faulting thread's frames, from the faulting instruction on.
struct stack_walk {
    uintptr_t fault_pc;
    bool found;  // the walk has passed the signal frame and reached the fault
    int count;
    uintptr_t pcs[max_frames];
    bool exact[max_frames];  // pcs[i] is the instruction itself, not a return address
};

_Unwind_Reason_Code collect_frame(struct _Unwind_Context* context, void* data)
{
    stack_walk* walk = static_cast<stack_walk*>(data);
    int before_instruction = 0;
    uintptr_t pc = _Unwind_GetIPInfo(context, &before_instruction);
    if (pc == 0)
        return _URC_END_OF_STACK;
    if (!walk->found) {
        // The handler's own frames and the kernel's signal frame come first.
        if (pc != walk->fault_pc)
            return _URC_NO_REASON;
        walk->found = true;
    }
    walk->exact[walk->count] = before_instruction != 0;
    walk->pcs[walk->count++] = pc;
    return walk->count == max_frames ? _URC_END_OF_STACK : _URC_NO_REASON;
}

// One frame line: "  name  file:line" where the debug information knows the line, else
// "  name+0xoffset" ("?" and 0x0 where no symbol covers the address).
void print_frame(Dwfl* dwfl, uintptr_t pc, bool exact)
{
    // A return address lies after its call: the call's own line is the byte before it.
    Dwarf_Addr lookup = exact ? pc : pc - 1;
    Dwfl_Module* module = dwfl ? dwfl_addrmodule(dwfl, lookup) : nullptr;
    const char* name = nullptr;
    GElf_Off offset = 0;
    if (module) {
        GElf_Sym symbol;
        name = dwfl_module_addrinfo(module, lookup, &offset, &symbol, nullptr, nullptr, nullptr);
    }
    char* readable = name ? abi::__cxa_demangle(name, nullptr, nullptr, nullptr) : nullptr;
    const char* shown = readable ? readable : name ? name : "?";
    // Without a symbol version ("@@GLIBC_2.34"), and as long as a name can be.
    int shown_length = static_cast<int>(std::min<size_t>(std::strcspn(shown, "@"), 255));
    Dwfl_Line* line = module ? dwfl_module_getsrc(module, lookup) : nullptr;
    int line_number = 0;
    const char* file = line ? dwfl_lineinfo(line, nullptr, &line_number, nullptr, nullptr, nullptr) : nullptr;
    if (file)
        std::fprintf(stderr, "  %.*s  %s:%lu\n", shown_length, shown, file,
                     static_cast<unsigned long>(line_number));
    else
        std::fprintf(stderr, "  %.*s+0x%llx\n", shown_length, shown,
                     static_cast<unsigned long long>(name ? offset + (pc - lookup) : 0));
    std::free(readable);
}

void crash_handler(int signal_number, siginfo_t* info, void* context)
{
    const mcontext_t& registers = static_cast<ucontext_t*>(context)->uc_mcontext;
    uintptr_t pc = static_cast<uintptr_t>(registers.gregs[REG_RIP]);
    uintptr_t sp = static_cast<uintptr_t>(registers.gregs[REG_RSP]);

    // The first line goes out before anything that could fail on a damaged heap.
    char first[80];
    int length =
        std::snprintf(first, sizeof first, "\n*** crash: exception %08lX at %p\n",
                      static_cast<unsigned long>(exception_code(info, sp)), reinterpret_cast<void*>(pc));
    std::fflush(stderr);
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, first, static_cast<size_t>(length));

    static stack_walk walk;
    walk = {};
    walk.fault_pc = pc;
    _Unwind_Backtrace(collect_frame, &walk);
    if (!walk.found) {
        // The unwinder could not pass the signal frame: the fault itself is the only frame.
        walk.count = 1;
        walk.pcs[0] = pc;
        walk.exact[0] = true;
    }

    static const Dwfl_Callbacks callbacks = {dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr,
                                             nullptr};
    Dwfl* dwfl = dwfl_begin(&callbacks);
    if (dwfl &&
        (dwfl_linux_proc_report(dwfl, getpid()) != 0 || dwfl_report_end(dwfl, nullptr, nullptr) != 0)) {
        dwfl_end(dwfl);
        dwfl = nullptr;
    }
    for (int i = 0; i < walk.count; i++)
        print_frame(dwfl, walk.pcs[i], walk.exact[i]);
    std::fflush(stderr);
    if (dwfl)
        dwfl_end(dwfl);

    // End the process the way the fault would have without the report.
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigaction(signal_number, &plain, nullptr);
    raise(signal_number);
}

}  // namespace

void install_crash_handler()
{
    // AddressSanitizer reports faults itself, with its own symbolised stack.
    if (sanitizer_reports_faults)
        return;
    stack_t stack = {};
    stack.ss_sp = alternate_stack;
    stack.ss_size = sizeof alternate_stack;
    sigaltstack(&stack, nullptr);
    struct sigaction action = {};
    action.sa_sigaction = crash_handler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal_number : reported_signals)
        sigaction(signal_number, &action, nullptr);
}
