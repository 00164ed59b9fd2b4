#pragma once

#include <QTranslator>

namespace ostrane {

/// Chinese for the few texts that Qt shows by itself: "OK", and the menu of a text box.
class QtTexts : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int count) const override;
};

}  // namespace ostrane
