// Texts placed in the HTML pages: in markup, and a chart's specification in a script.
#pragma once

#include <string>

namespace quorvex::exports {

// A text with &, <, >, " and ' written as entities.
std::string htmlEscaped(const std::string& utf8);

// JSON text that can stand inside a script element: every "<" written as \u003c, so that
// no title or label can end the script ("</script>") or open a comment ("<!--"). A "<"
// stands only inside a JSON string, where the escape reads back as the same character.
std::string scriptSafeJson(const std::string& json);

// The place of a chart on a page and its Vega-Lite specification beside it, which the
// page's script draws there.
std::string chartBlock(const std::string& id, const std::string& specification);

}  // namespace quorvex::exports
