/*
 * Loads numbered form texts, cuts titles out of their lines and shows alerts.
 */
#include "Z6Hi/common/screen_texts.h"

#include "Z6Hi/common/numbers.h"
#include "platform/widgets/notices.h"

namespace z6hi {

FormText loadFormText(int number) {
  // Number 7 becomes "0007" and 12 becomes "0012": zeros go in front and the last four characters
  // stay.
  return loadText<FormText>(u"AUFTR000.T" + (u"000" + digitsOf(number)).rightB(4));
}

B_String textBeforeMark(const B_String& line) {
  // A "#" at position 5 keeps four characters.
  return line.leftB(std::max(line.inStrB(u"#") - 1, 1));
}

B_String formTitle(int number, int line) {
  return textBeforeMark(loadFormText(number).line(line)).rTrim();
}

void showAlert(std::initializer_list<B_String> lines, short mode, const B_String& title,
               Point cell) {
  P_alertbox(title, static_cast<short>(cell.x), static_cast<short>(cell.y),
             static_cast<short>(lines.size()), B_Array<B_String>::from(1, lines), {}, {}, mode);
}

}  // namespace z6hi
