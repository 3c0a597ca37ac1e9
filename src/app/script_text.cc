// The character set of a script's output follows its locale, as the screen's
// does; only a UTF-8 locale can show the code page's characters.
#include "app/script_text.h"

#include <langinfo.h>

#include <clocale>

#include "app/cp437.h"

namespace fl {

bool LocaleIsUtf8() {
  std::setlocale(LC_CTYPE, "");
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

std::string ShownText(std::string_view bytes, bool utf8) {
  if (!utf8) return std::string(bytes);
  return Utf8FromCp437(bytes);
}

std::optional<std::string> TypedText(std::string_view argument, bool utf8) {
  if (!utf8) return std::string(argument);
  return Cp437FromUtf8(argument);
}

}  // namespace fl
