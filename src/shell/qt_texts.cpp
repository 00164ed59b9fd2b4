/*
 * Looks up Qt's source texts in a fixed table, whatever their context; a text that is not there
 * gives a null QString, on which Qt falls back to its other translators and then to the source
 * text.
 */
#include "shell/qt_texts.h"

#include "numbers/choice.h"

namespace ostrane {

QString QtTexts::translate(const char* /*context*/, const char* source,
                           const char* /*disambiguation*/, int /*count*/) const {
  static constexpr Choice<const char*> texts[] = {
      {"OK", "确定"},    {"&Undo", "撤消"},  {"&Redo", "重做"},  {"Cu&t", "剪切"},
      {"&Copy", "复制"}, {"&Paste", "粘贴"}, {"Delete", "删除"}, {"Select All", "全选"},
  };
  const auto* row = findChoice(texts, source);
  return row ? row->value : QString();
}

}  // namespace ostrane
