/*
 * Translates between code page 437 bytes and Unicode through one table of 256 glyphs, indexed by
 * byte, and a reverse map built from it on first use. Whole texts are decoded from UTF-8 or
 * encoded to it one character at a time. Control codes are treated differently by direction:
 * toCp437 keeps a line feed as byte 10, while toUtf8 shows byte 10 as its glyph ◙.
 */
#include "text/cp437.h"

#include <array>
#include <unordered_map>

namespace quorvex::text {
namespace {

// Code page 437 as shown on a text screen: control codes have glyphs, 0 shows blank.
constexpr std::u32string_view glyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// The position is the byte, so a glyph lost or added would shift all that follow; 0xCD is 205, the
// 14th of the row starting at 192, which is ═.
static_assert(glyphs.size() == 256);

const std::unordered_map<char32_t, unsigned char>& reverseTable()
{
    static const auto table = [] {
        std::unordered_map<char32_t, unsigned char> map;
        // Ascending, so that the blank maps to 32 rather than to the blank glyph of 0.
        for (int byte = 0; byte < 256; ++byte) map[glyphs[byte]] = static_cast<unsigned char>(byte);
        return map;
    }();
    return table;
}

// Leading bits go in the first byte and six in each later one: ═, U+2550, becomes E2 95 90. The
// table's glyphs need three bytes at most.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

char32_t unicodeOf(unsigned char cp437) { return glyphs[cp437]; }

std::optional<unsigned char> cp437Of(char32_t codePoint)
{
    const auto& table = reverseTable();
    const auto found = table.find(codePoint);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::string toCp437(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A character cut off at the end of the text takes only the bytes left, so the loop below
        // cannot read past it.
        if (i + length > utf8.size()) length = static_cast<int>(utf8.size() - i);
        // The mask drops the length bits of the lead byte: for E2 95 90 it is 0x0F, leaving 2, and
        // the next two bytes make 0x95, then 0x2550.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        // ASCII skips the table, which holds glyphs in place of control codes and would turn a
        // line feed into "?".
        const auto byte = code < 0x80 ? std::optional<unsigned char>(static_cast<unsigned char>(code)) : cp437Of(code);
        out.push_back(static_cast<char>(byte.value_or('?')));
    }
    return out;
}

std::string typedKey(char32_t character)
{
    // These two must be tested before the ASCII line, which would return them unchanged.
    if (character == '\n') return "\r";
    if (character == 0x7F) return "\b";
    if (character < 0x80) return std::string(1, static_cast<char>(character));
    const auto byte = cp437Of(character);
    if (!byte) return "";
    return std::string(1, static_cast<char>(*byte));
}

std::string toUtf8(std::string_view cp437)
{
    std::string out;
    out.reserve(cp437.size() * 2);
    for (const char byte : cp437) appendUtf8(out, unicodeOf(static_cast<unsigned char>(byte)));
    return out;
}

}  // namespace quorvex::text
