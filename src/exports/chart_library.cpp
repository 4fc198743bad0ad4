/*
 * Embeds three script files in the program at build time and hands them out as views between their
 * start and end symbols, so none of the text is copied.
 */
#include "exports/chart_library.h"

// Each file is assembled into the read-only data between two symbols. The build gives
// the paths (QUORVEX_VEGA, QUORVEX_VEGA_LITE, QUORVEX_VEGA_EMBED).
#define QUORVEX_EMBED(symbol, path)                                                                  \
    asm(".section .rodata\n.balign 16\n.global " #symbol "_start\n.global " #symbol "_end\n" #symbol \
        "_start:\n.incbin \"" path "\"\n" #symbol "_end:\n.byte 0\n.previous\n");                    \
    extern "C" const char symbol##_start[];                                                          \
    extern "C" const char symbol##_end[]

// The path must be a string literal, since the macro joins it to the assembler text around it.
QUORVEX_EMBED(quorvex_vega, QUORVEX_VEGA);
QUORVEX_EMBED(quorvex_vega_lite, QUORVEX_VEGA_LITE);
QUORVEX_EMBED(quorvex_vega_embed, QUORVEX_VEGA_EMBED);

namespace quorvex::exports {

const std::vector<LibraryFile>& chartLibraryFiles()
{
    // A view ends at the end symbol, so the zero byte placed after it is not counted in contents.
    static const std::vector<LibraryFile> files = {
        {"vega.min.js", {quorvex_vega_start, quorvex_vega_end}},
        {"vega-lite.min.js", {quorvex_vega_lite_start, quorvex_vega_lite_end}},
        {"vega-embed.min.js", {quorvex_vega_embed_start, quorvex_vega_embed_end}},
    };
    return files;
}

}  // namespace quorvex::exports
