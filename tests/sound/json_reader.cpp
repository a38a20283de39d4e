/*
 * Turns JSON text into a json_value tree by recursive descent. json_parse starts a reader at
 * offset 0, and parse calls itself for each member and element, all sharing one offset into the
 * caller's text. Failures return false up through every level, while the message stays in the
 * reader until json_parse hands it over.
 */
#include "tests/sound/json_reader.h"

#include <cstdlib>

namespace {

struct reader {
    const std::string& text;
    size_t at = 0;
    std::string error;

    void skip_space()
    {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
            at++;
    }

    // Keeps only the first message and returns false, so a caller can fail and return in one
    // statement.
    bool fail(const char* what)
    {
        if (error.empty())
            error = std::string(what) + " at offset " + std::to_string(at);
        return false;
    }

    bool expect(char c)
    {
        skip_space();
        if (at >= text.size() || text[at] != c)
            return fail("unexpected character");
        at++;
        return true;
    }

    bool parse_string(std::string* out)
    {
        if (!expect('"'))
            return false;
        // Stepping over the backslash first keeps an escaped quote from ending the string.
        while (at < text.size() && text[at] != '"') {
            if (text[at] == '\\') {
                if (++at >= text.size())
                    return fail("unterminated escape");
            }
            out->push_back(text[at++]);
        }
        if (at >= text.size())
            return fail("unterminated string");
        at++;
        return true;
    }

    bool parse(json_value* v)
    {
        skip_space();
        if (at >= text.size())
            return fail("unexpected end");
        char c = text[at];
        if (c == '{') {
            v->kind = json_value::object;
            at++;
            skip_space();
            if (at < text.size() && text[at] == '}') {
                at++;
                return true;
            }
            do {
                std::pair<std::string, json_value> field;
                if (!parse_string(&field.first) || !expect(':') || !parse(&field.second))
                    return false;
                v->fields.push_back(std::move(field));
                // The comma test also steps past the comma; ++at is never zero here, so it can't
                // end the loop. A comma right before the brace fails, since parse_string then
                // finds no quote.
                skip_space();
            } while (at < text.size() && text[at] == ',' && ++at);
            return expect('}');
        }
        if (c == '[') {
            v->kind = json_value::array;
            at++;
            skip_space();
            if (at < text.size() && text[at] == ']') {
                at++;
                return true;
            }
            do {
                v->items.emplace_back();
                if (!parse(&v->items.back()))
                    return false;
                skip_space();
            } while (at < text.size() && text[at] == ',' && ++at);
            return expect(']');
        }
        if (c == '"') {
            v->kind = json_value::string;
            return parse_string(&v->str);
        }
        // Leaves kind untouched, so v must come in freshly constructed to read as null.
        if (text.compare(at, 4, "null") == 0) {
            at += 4;
            return true;
        }
        // Booleans become numbers: true gives 1, false gives 0.
        for (const char* word : {"true", "false"}) {
            if (text.compare(at, std::string(word).size(), word) == 0) {
                v->kind = json_value::number;
                v->num = word[0] == 't';
                at += std::string(word).size();
                return true;
            }
        }
        char* end = nullptr;
        // strtod reports where it stopped: for "12.5," at offset 0, end is at offset 4, the comma.
        v->num = std::strtod(text.c_str() + at, &end);
        if (end == text.c_str() + at)
            return fail("bad value");
        v->kind = json_value::number;
        at = static_cast<size_t>(end - text.c_str());
        return true;
    }
};

// Static storage lets operator[] return a reference for an absent name, so chained lookups stay
// valid.
const json_value null_value;

}  // namespace

const json_value& json_value::operator[](const char* name) const
{
    // With duplicate names, the first in file order wins.
    for (const auto& f : fields)
        if (f.first == name)
            return f.second;
    return null_value;
}

bool json_parse(const std::string& text, json_value* out, std::string* error)
{
    reader r{text, 0, {}};
    bool ok = r.parse(out);
    if (ok) {
        // Trailing white space is accepted; anything else after the value is an error.
        r.skip_space();
        if (r.at != text.size())
            ok = r.fail("trailing text");
    }
    // On failure, out may hold a partly built tree.
    if (!ok && error)
        *error = r.error;
    return ok;
}
