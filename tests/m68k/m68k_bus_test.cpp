// The order and width of the interpreter's bus accesses, 24-bit callback addresses,
// instruction fetches through the immediate callbacks only, and the 0xF620-0xF627 block move.
#include "m68k/m68k.h"
#include "tests/m68k/test_bus.h"

namespace {

using log_t = std::vector<bus_access>;
constexpr bus_kind R = bus_kind::read, W = bus_kind::write;

struct order_case {
    const char* what;
    std::initializer_list<std::uint16_t> words;
    log_t want;
};

}  // namespace

// A0 = 0x6000, A1 = 0x6100, A7 = 0x8000, D0 = 0x11223344, D1 = 0x55667788; memory 0 but for
// what each case reads.
TEST_F(m68k_test, order_of_data_accesses)
{
    const order_case cases[] = {
        {"MOVE.L (A0),D0: high word first", {0x2010}, {{R, 2, 0x6000, 0}, {R, 2, 0x6002, 0}}},
        {"MOVE.L D0,(A0): high word first", {0x2080}, {{W, 2, 0x6000, 0x1122}, {W, 2, 0x6002, 0x3344}}},
        {"MOVE.L D0,-(A1): low word first", {0x2300}, {{W, 2, 0x60FE, 0x3344}, {W, 2, 0x60FC, 0x1122}}},
        {"MOVE.L -(A0),D0 reads high word first", {0x2020}, {{R, 2, 0x5FFC, 0}, {R, 2, 0x5FFE, 0}}},
        {"MOVE.L (A0)+,(A1)+",
         {0x22D8},
         {{R, 2, 0x6000, 0}, {R, 2, 0x6002, 0}, {W, 2, 0x6100, 0}, {W, 2, 0x6102, 0}}},
        {"MOVEM.L D0-D1,-(A0)",
         {0x48E0, 0xC000},
         {{W, 2, 0x5FFE, 0x7788}, {W, 2, 0x5FFC, 0x5566}, {W, 2, 0x5FFA, 0x3344}, {W, 2, 0x5FF8, 0x1122}}},
        {"MOVEM.L D0-D1,(A0)",
         {0x48D0, 0x0003},
         {{W, 2, 0x6000, 0x1122}, {W, 2, 0x6002, 0x3344}, {W, 2, 0x6004, 0x5566}, {W, 2, 0x6006, 0x7788}}},
        {"MOVEM.L (A7)+,D0-D2",
         {0x4CDF, 0x0007},
         {{R, 2, 0x8000, 0x2700},
          {R, 2, 0x8002, 0},
          {R, 2, 0x8004, 0},
          {R, 2, 0x8006, 0},
          {R, 2, 0x8008, 0},
          {R, 2, 0x800A, 0}}},
        {"JSR (A0) pushes the return address high word first",
         {0x4E90},
         {{W, 2, 0x7FFC, 0x0000}, {W, 2, 0x7FFE, 0x1002}}},
        {"PEA (A0)", {0x4850}, {{W, 2, 0x7FFC, 0x0000}, {W, 2, 0x7FFE, 0x6000}}},
        {"LINK A1,#-8", {0x4E51, 0xFFF8}, {{W, 2, 0x7FFC, 0x0000}, {W, 2, 0x7FFE, 0x6100}}},
        {"RTS", {0x4E75}, {{R, 2, 0x8000, 0x2700}, {R, 2, 0x8002, 0}}},
        {"RTE reads SR, then the PC high and low",
         {0x4E73},
         {{R, 2, 0x8000, 0x2700}, {R, 2, 0x8002, 0}, {R, 2, 0x8004, 0}}},
        {"ADDQ.B #1,(A0): one byte read, one byte write", {0x5210}, {{R, 1, 0x6000, 0}, {W, 1, 0x6000, 1}}},
        {"ADD.L D0,(A0): read, then write, high words first",
         {0xD190},
         {{R, 2, 0x6000, 0}, {R, 2, 0x6002, 0}, {W, 2, 0x6000, 0x1122}, {W, 2, 0x6002, 0x3344}}},
        {"CLR.W (A0) writes without reading", {0x4250}, {{W, 2, 0x6000, 0}}},
        {"SEQ (A0) writes without reading", {0x57D0}, {{W, 1, 0x6000, 0}}},
        {"MOVE SR,(A0) writes without reading", {0x40D0}, {{W, 2, 0x6000, 0x2700}}},
        {"MOVE.B D0,-(A7) keeps A7 even", {0x1F00}, {{W, 1, 0x7FFE, 0x44}}},
    };
    for (const order_case& t : cases) {
        SetUp();
        test_bus::poke16(0x8000, 0x2700);  // an SR for the RTE case; the PC above it is 0
        program(t.words);
        set(0, 0x11223344);
        set(1, 0x55667788);
        set(8, 0x6000);
        set(9, 0x6100);
        step();
        EXPECT_EQ(test_bus::data_log(), t.want) << t.what;
    }
}

TEST_F(m68k_test, address_register_updates)
{
    program({0x4CDF, 0x0007});  // MOVEM.L (A7)+,D0-D2
    step();
    EXPECT_EQ(reg(15), ssp + 12);
    program({0x1F00});  // MOVE.B D0,-(A7)
    set(0, 0xAB);
    step();
    EXPECT_EQ(reg(15), ssp + 10);
    EXPECT_EQ(test_bus::peek8(ssp + 10), 0xAB);
}

TEST_F(m68k_test, callback_addresses_are_masked_to_24_bits)
{
    program({0x2010, 0x2290, 0x4ED1});  // MOVE.L (A0),D0; MOVE.L (A0),(A1); JMP (A1)
    set(8, 0xFF006000);
    set(9, 0x80FFFFFE);
    test_bus::poke32(0x6000, 0xCAFEF00D);
    step();
    step();
    step();
    EXPECT_EQ(test_bus::data_log(), (log_t{{R, 2, 0x6000, 0xCAFE},
                                           {R, 2, 0x6002, 0xF00D},
                                           {R, 2, 0x6000, 0xCAFE},
                                           {R, 2, 0x6002, 0xF00D},
                                           {W, 2, 0xFFFFFE, 0xCAFE},
                                           {W, 2, 0x000000, 0xF00D}}));
    test_bus::log().clear();
    step();  // the JMP target 0x80FFFFFE is fetched at 0xFFFFFE
    ASSERT_FALSE(test_bus::log().empty());
    EXPECT_EQ(test_bus::log()[0], (bus_access{bus_kind::fetch, 2, 0xFFFFFE, 0xCAFE}));
    EXPECT_TRUE(test_bus::unmasked().empty());
}

// Opcode, extension words and immediates come through m68k_read_immediate_*, PC-relative
// operands through the data callbacks.
TEST_F(m68k_test, instruction_words_are_fetched_through_the_immediate_callbacks)
{
    program({0x203C, 0x1234, 0x5678,            // MOVE.L #$12345678,D0
             0x323A, 0x0010,                    // MOVE.W (d16,PC),D1 -> code + 6 + 2 + 0x10
             0x23C0, 0x0000, 0x6000,            // MOVE.L D0,$6000.L
             0x0C79, 0xBEEF, 0x0000, 0x6100});  // CMPI.W #$BEEF,$6100.L
    test_bus::poke16(code + 0x18, 0x4321);
    for (int i = 0; i < 4; ++i)
        step();
    EXPECT_EQ(reg(0), 0x12345678u);
    EXPECT_EQ(reg(1) & 0xFFFF, 0x4321u);
    for (const bus_access& a : test_bus::log()) {
        bool in_code = a.address >= code && a.address < code + 24;
        EXPECT_EQ(a.kind == bus_kind::fetch, in_code) << std::hex << a.address;
    }
    EXPECT_EQ(
        test_bus::data_log(),
        (log_t{
            {R, 2, code + 0x18, 0x4321}, {W, 2, 0x6000, 0x1234}, {W, 2, 0x6002, 0x5678}, {R, 2, 0x6100, 0}}));
}

// 0xF620-0xF627: 16 bytes from (Ay) to (Ax) as four long reads each followed by a long write,
// Ay from the opcode and Ax from bits 12-14 of the extension word; both then advance by 16.
TEST_F(m68k_test, block_move)
{
    program({0xF620 | 2, 0x8000 | 3 << 12, 0x4E71});  // from (A2)+ to (A3)+
    set(10, 0x5000);
    set(11, 0x6000);
    for (std::uint32_t i = 0; i < 16; i += 2)
        test_bus::poke16(0x5000 + i, std::uint16_t(0x1100 + i));
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(pc(), code + 4);
    EXPECT_EQ(reg(10), 0x5010u);
    EXPECT_EQ(reg(11), 0x6010u);
    log_t want;
    for (std::uint32_t i = 0; i < 16; i += 4) {
        want.push_back({R, 2, 0x5000 + i, 0x1100 + i});
        want.push_back({R, 2, 0x5002 + i, 0x1102 + i});
        want.push_back({W, 2, 0x6000 + i, 0x1100 + i});
        want.push_back({W, 2, 0x6002 + i, 0x1102 + i});
    }
    EXPECT_EQ(test_bus::data_log(), want);
}

// The image bus without writes (the translator's): a store reaches the watcher and leaves the
// image as it was; a long is still two word accesses.
TEST_F(m68k_test, a_read_only_image_keeps_its_bytes)
{
    program({0x2080, 0x1080});  // MOVE.L D0,(A0); MOVE.B D0,(A0)
    set(0, 0x11223344);
    set(8, 0x6000);
    test_bus::poke32(0x6000, 0xCAFEF00D);
    image_bus::writable = false;
    step();
    step();
    EXPECT_EQ(test_bus::peek32(0x6000), 0xCAFEF00Du);
    EXPECT_EQ(test_bus::data_log(),
              (log_t{{W, 2, 0x6000, 0x1122}, {W, 2, 0x6002, 0x3344}, {W, 1, 0x6000, 0x44}}));
}
