#include "tools/recompiler/analysis.h"

#include <deque>

namespace recompiler {

namespace {

const insn* decoded_at(program& prog, const rom_image& image, u32 address)
{
    auto it = prog.decoded.find(address);
    if (it != prog.decoded.end())
        return it->second.length ? &it->second : nullptr;
    insn in;
    if (!decode(image, address, in))
        in.length = 0;  // remembered as undecodable
    auto [slot, added] = prog.decoded.emplace(address, std::move(in));
    return slot->second.length ? &slot->second : nullptr;
}

u32 read_long(const rom_image& image, u32 address)
{
    u16 high = 0, low = 0;
    if (!image.read16(address, high) || !image.read16(address + 2, low))
        return 1;  // odd: never an entry
    return u32(high) << 16 | low;
}

// A start entry waiting for its routine; `continuation` when it is where a routine was cut.
struct pending_start {
    u32 address;
    bool continuation;
};

// Address -> the first routine that contains it.
using container_map = std::unordered_map<u32, routine*>;

// Makes an address that `holder` contains one of its entries, unless a routine owns it already:
// code that reaches it from elsewhere exits there and the run loop continues in `holder`.
void adopt(program& prog, routine& holder, u32 address)
{
    if (prog.owner.count(address) || !holder.body.count(address))
        return;
    prog.owner[address] = &holder;
    holder.entries.insert(address);
}

// Builds one routine: the code reachable from its entries without an exit, claiming the
// resume points that no routine owns yet and collecting the start entries it names. A
// continuation (a routine started where another was cut) does not translate code that another
// routine holds: it exits there.
struct builder {
    program& prog;
    container_map& container;
    const rom_image& image;
    const analysis_options& options;
    routine& r;
    bool continuation;
    std::deque<pending_start>& new_starts;
    std::deque<u32> work;

    bool same_region(u32 address) const { return region_of(address) == region_of(r.start); }

    // The routine other than this one that owns or contains `address`, or null.
    routine* held_elsewhere(u32 address) const
    {
        if (auto it = prog.owner.find(address); it != prog.owner.end() && it->second != &r)
            return it->second;
        if (auto it = container.find(address); it != container.end() && it->second != &r)
            return it->second;
        return nullptr;
    }

    // The routine that continues a continuation at `address` instead of this one, or null.
    routine* exits_to(u32 address) const
    {
        return continuation && !r.entries.count(address) ? held_elsewhere(address) : nullptr;
    }

    void claim(u32 address)
    {
        if (!same_region(address) || !translatable(prog, image, address) || prog.owner.count(address))
            return;
        if (routine* holder = exits_to(address)) {
            adopt(prog, *holder, address);
            return;
        }
        prog.owner[address] = &r;
        r.entries.insert(address);
        work.push_back(address);
    }

    // A start entry for a routine of its own, unless some routine owns the address already.
    void name_start(u32 address)
    {
        if (translatable(prog, image, address) && !prog.owner.count(address))
            new_starts.push_back({address, false});
    }

    // The code from `address` on goes beyond this routine's size: a routine that holds it
    // already continues there, or a new one.
    void cut(u32 address)
    {
        if (routine* holder = held_elsewhere(address))
            adopt(prog, *holder, address);
        else if (translatable(prog, image, address) && !prog.owner.count(address))
            new_starts.push_back({address, true});
    }

    void reach(u32 address)
    {
        if (address & 1 || !same_region(address))
            return;
        work.push_back(address);
    }

    void run()
    {
        for (u32 e : r.entries)
            work.push_back(e);
        while (!work.empty()) {
            const u32 address = work.front();
            work.pop_front();
            if (r.body.count(address))
                continue;
            if (!translatable(prog, image, address)) {
                // STOP and RESET test the S bit in the routine, which then ends before them.
                const insn* in = address & 1 ? nullptr : decoded_at(prog, image, address);
                if (in && in->kind == flow::supervisor && same_region(address))
                    r.body[address] = in;
                continue;
            }
            if (routine* holder = exits_to(address)) {
                adopt(prog, *holder, address);
                continue;
            }
            if (r.body.size() >= options.max_instructions && !r.entries.count(address)) {
                cut(address);
                continue;
            }
            const insn* in = decoded_at(prog, image, address);
            r.body[address] = in;
            container.emplace(address, &r);
            const u32 next = address + u32(in->length);
            switch (in->kind) {
            case flow::next:
                reach(next);
                break;
            case flow::maybe_trap:
                reach(next);
                claim(next);
                break;
            case flow::branch:
            case flow::cond_branch:
                if (in->kind == flow::cond_branch)
                    reach(next);
                reach(in->target);
                if (in->target <= address)
                    claim(in->target);  // the budget exit's target
                break;
            case flow::call:
                claim(next);
                if (in->has_target)
                    name_start(in->target);
                break;
            case flow::jump:
                if (in->has_target)
                    name_start(in->target);
                break;
            case flow::exit_next:
                claim(next);
                break;
            default:
                break;
            }
        }
    }
};

}  // namespace

bool is_padding(const insn& in)
{
    return in.op == 0 && in.imm == 0;
}

bool translatable(program& prog, const rom_image& image, u32 address)
{
    if (address & 1 || region_of(address) == code_region::none)
        return false;
    const insn* in = decoded_at(prog, image, address);
    return in && in->kind != flow::interpret && in->kind != flow::supervisor && !is_padding(*in);
}

std::vector<u32> vector_entries(const rom_image& image)
{
    std::vector<u32> out;
    for (u32 base : {system_rom_base, program_rom_base}) {
        // Reset, the exceptions, the interrupt autovectors and the traps: vectors 1-63. The
        // user vectors above them are often data (the game keeps its header at 0x100).
        for (u32 v = 1; v < 64; v++) {
            const u32 target = read_long(image, base + v * 4);
            if (!(target & 1) && region_of(target) != code_region::none)
                out.push_back(target);
        }
    }
    return out;
}

program analyse(const rom_image& image, const std::vector<u32>& starts, const analysis_options& options)
{
    program prog;
    container_map container;
    std::deque<pending_start> pending;
    // Every start entry given owns itself before any routine claims resume points.
    for (u32 s : starts) {
        if (!translatable(prog, image, s) || prog.owner.count(s))
            continue;
        prog.routines.push_back(std::make_unique<routine>());
        routine& r = *prog.routines.back();
        r.start = s;
        r.entries.insert(s);
        prog.owner[s] = &r;
    }
    const std::size_t given = prog.routines.size();
    for (std::size_t i = 0; i < given; i++)
        builder{prog, container, image, options, *prog.routines[i], false, pending, {}}.run();
    while (!pending.empty()) {
        const auto [s, continuation] = pending.front();
        pending.pop_front();
        if (prog.owner.count(s))
            continue;
        if (auto held = container.find(s); continuation && held != container.end()) {
            adopt(prog, *held->second, s);  // translated meanwhile by the routine that holds it
            continue;
        }
        prog.routines.push_back(std::make_unique<routine>());
        routine& r = *prog.routines.back();
        r.start = s;
        r.entries.insert(s);
        prog.owner[s] = &r;
        builder{prog, container, image, options, r, continuation, pending, {}}.run();
    }
    return prog;
}

}  // namespace recompiler
