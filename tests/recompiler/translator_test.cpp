// The translator's analysis and output on the fixture ROM set: which addresses become entries
// and of which routine, how long loops grow, and that unchanged output is not rewritten.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "m68k/forms.h"
#include "m68k/image_bus.h"
#include "tests/recompiler/loop_code.h"
#include "tools/recompiler/analysis.h"
#include "tools/recompiler/emit.h"

namespace {

using namespace recompiler;

const rom_image& fixture_image()
{
    static rom_image image;
    static bool loaded = load_rom_image(FIXTURE_ROMS, FIXTURE_ROMS, "kb-q7.kb1", image);
    EXPECT_TRUE(loaded);
    return image;
}

program analyse_fixture(std::vector<u32> extra = {}, std::size_t cap = 4000)
{
    place_on_image_bus(fixture_image());  // a test before may have placed another image
    std::vector<u32> starts = vector_entries(fixture_image());
    starts.insert(starts.end(), extra.begin(), extra.end());
    analysis_options options;
    options.max_instructions = cap;
    return analyse(fixture_image(), starts, options);
}

const routine* owner_of(const program& prog, u32 address)
{
    auto it = prog.owner.find(address);
    return it == prog.owner.end() ? nullptr : it->second;
}

// The image bus holds what byte_at reads, all ones elsewhere, for program ROMs smaller than the
// first megabyte, of it, and larger (the banked window repeating what lies beyond it), and a
// short system ROM.
TEST(translator_test, the_image_bus_holds_the_bytes_of_the_image)
{
    for (size_t size : {size_t(0x30000), size_t(0x100000), size_t(0x1C0000)}) {
        rom_image image;
        image.program.resize(size);
        for (size_t i = 0; i < size; i++)
            image.program[i] = u8(i * 7 + i / 0x10000);
        image.system.assign(0x8000, 0x5A);
        place_on_image_bus(image);
        for (u32 address = 0; address < image_bus::image_size; address++) {
            const u8* byte = image.byte_at(address);
            ASSERT_EQ(image_bus::memory[address], byte ? *byte : 0xFF)
                << std::hex << "size " << size << ", address " << address;
        }
    }
    place_on_image_bus(fixture_image());
}

// Every legal opcode decodes (the translator's reading and the disassembler's agree on its length),
// and only TRAPV and the block move are left to the interpreter (STOP and RESET test the S bit
// first).
TEST(translator_test, every_legal_opcode_is_the_instruction_of_its_form)
{
    rom_image image;
    image.program.assign(0x100000, 0);
    image.system.assign(0x20000, 0);
    place_on_image_bus(image);
    insn in;
    decode(image, 0x400, in);  // builds the form index
    for (u32 op = 0; op < 0x10000; op++) {
        if (m68k::form_of[op] < 0)
            continue;
        image.program[0x400] = image_bus::memory[0x400] = u8(op >> 8);
        image.program[0x401] = image_bus::memory[0x401] = u8(op);
        ASSERT_TRUE(decode(image, 0x400, in)) << std::hex << op;
        const bool interpreted = in.id == op_id::trapv || in.id == op_id::move16;
        EXPECT_EQ(in.kind == flow::interpret, interpreted) << std::hex << op << " " << in.text;
    }
}

TEST(translator_test, entries_come_from_vectors_calls_and_resume_points)
{
    const program prog = analyse_fixture({0x8400, 0x8600, 0x8700, 0xC08700});
    // The reset vector's main, and every case it calls directly.
    ASSERT_NE(owner_of(prog, 0x400), nullptr);
    const routine& main_routine = *owner_of(prog, 0x400);
    EXPECT_EQ(main_routine.start, 0x400u);
    EXPECT_NE(owner_of(prog, 0x8400), nullptr);
    // A call's return address belongs to the calling routine; the address between does not.
    EXPECT_EQ(owner_of(prog, 0x8406), owner_of(prog, 0x8400));
    EXPECT_EQ(owner_of(prog, 0x8402), nullptr);
    // The loop head of a backward branch is a resume point of its routine.
    EXPECT_EQ(owner_of(prog, 0x8702), owner_of(prog, 0x8700));
    EXPECT_EQ(owner_of(prog, 0xC08702), owner_of(prog, 0xC08700));
    // STOP and odd addresses are never entries.
    EXPECT_EQ(owner_of(prog, 0x8602), nullptr);
    for (const auto& [address, r] : prog.owner) {
        EXPECT_EQ(address & 1, 0u);
        EXPECT_TRUE(r->entries.count(address));
        EXPECT_EQ(region_of(address), region_of(r->start)) << std::hex << address;
        EXPECT_TRUE(r->body.count(address)) << std::hex << address;
    }
}

// Where a routine's code goes on past its body (a cut, or code another routine holds), the
// address is an entry, so the run loop continues natively there.
void expect_continuations_are_entries(const program& prog)
{
    for (const auto& r : prog.routines) {
        for (const auto& [address, in] : r->body) {
            std::vector<u32> next;
            if (in->kind == flow::next || in->kind == flow::maybe_trap || in->kind == flow::cond_branch)
                next.push_back(address + u32(in->length));
            if (in->kind == flow::branch || in->kind == flow::cond_branch)
                next.push_back(in->target);
            for (u32 to : next) {
                if (!r->body.count(to) && !(to & 1) && region_of(to) == region_of(address)) {
                    EXPECT_NE(owner_of(prog, to), nullptr) << std::hex << address << " -> " << to;
                }
            }
        }
    }
}

TEST(translator_test, a_cut_routine_continues_in_a_routine_of_its_own)
{
    const program prog = analyse_fixture({}, 3);
    // main is a run of JSRs; with three instructions a routine, each cut starts a new one.
    const routine* main_routine = owner_of(prog, 0x400);
    ASSERT_NE(main_routine, nullptr);
    EXPECT_LE(main_routine->body.size(), 3u + main_routine->entries.size());
    expect_continuations_are_entries(prog);
}

TEST(translator_test, a_long_loop_is_translated_about_once)
{
    for (const int length : {4100, 20000, 100000}) {
        rom_image image;
        image.program = loop_program(length);
        image.program.resize(0x100000);
        image.system.assign(0x20000, 0);
        place_on_image_bus(image);
        const program prog = analyse(image, {0x400}, {});
        std::size_t instructions = 0;
        for (const auto& r : prog.routines) {
            EXPECT_LE(r->body.size(), 4000u);
            instructions += r->body.size();
        }
        EXPECT_GE(instructions, std::size_t(length)) << length;
        EXPECT_LE(instructions, std::size_t(length) * 2) << length;
        EXPECT_LE(prog.routines.size(), std::size_t(length / 4000 + 3)) << length;
        expect_continuations_are_entries(prog);
    }
}

TEST(translator_test, each_instruction_carries_its_address_and_disassembly)
{
    const program prog = analyse_fixture({0x8700});
    const std::string code = emit_routine(*owner_of(prog, 0x8700));
    EXPECT_NE(code.find("// 008700: moveq   #$3,d0"), std::string::npos) << code;
    EXPECT_NE(code.find("// 008702: subq.l  #1,d0"), std::string::npos) << code;
    EXPECT_NE(code.find("case 0x8702u:"), std::string::npos) << code;
    EXPECT_NE(code.find("budget_spent()"), std::string::npos) << code;
}

TEST(translator_test, unchanged_output_is_not_rewritten)
{
    const std::string dir = testing::TempDir() + "recompiler_out_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    output_options options;
    options.dir = dir;
    options.shards = 8;
    options.source_note = "the fixture";
    const program first = analyse_fixture();
    EXPECT_EQ(write_program(first, fixture_image(), options), 9);
    EXPECT_EQ(write_program(first, fixture_image(), options), 0);
    // One more start entry: its routine's shard and the table change, nothing else.
    const program second = analyse_fixture({0x8500});
    EXPECT_EQ(write_program(second, fixture_image(), options), 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
