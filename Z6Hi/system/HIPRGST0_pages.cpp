#include "Z6Hi/system/HIPRGST0_pages.h"

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/system/HIPRGST0.h"
#include "platform/records/protocol_file.h"
#include "platform/widgets/notices.h"

namespace z6hi {

ProtocolPages::ProtocolPages(ListDialog& dialog)
    : dialog_(dialog), pages_(dialog, describeList()) {}

KeyedList ProtocolPages::describeList() {
  return {
      .read = [this](short operation, B_String& key) { return readInView(operation, key); },
      .fillRow = [this](short row, bool filled) { gosub(12000, [&] { fillRow(row, filled); }); },
      .marker =
          [this] {
            B_set_errorline(13000);
            return position();
          },
      .readAt =
          [this](const B_String& marker, B_String& key) {
            B_set_errorline(11300);
            record_.entry = marker;
            return read(btr::kGetDirect, key);
          },
      .source = kProtocolSource,
      .raiseLine = 583,
      .showButtons = [this](bool onFirst, bool onLast) { showButtons(onFirst, onLast); }};
}

bool ProtocolPages::select(const ProtocolView& view) {
  const B_String prefix = view.prefix;
  view_ = view;
  range_ = {.lowestKey = prefix.padded(view.keyWidth)};
  gosub(13100, [&] {
    const auto first =
        findBound(prefix.empty() ? btr::kGetFirst : btr::kGetGreaterOrEqual, range_.lowestKey);
    if (!first) return;
    range_.first = *first;
    range_.last = findBound(prefix.empty() ? btr::kGetLast : btr::kGetLessOrEqual,
                            prefix + B_Repeat(view.keyWidth, kHighestKeyCode))
                      .value_or(B_String());
  });
  return !range_.last.empty();
}

void ProtocolPages::showFrom(const B_String& start) {
  pages_.show(range_, (view_.prefix + start).padded(view_.keyWidth));
}

Paging ProtocolPages::paging() {
  return pages_.paging({.pressed = PagingStyle::Pressed::always, .beepsAtEnds = true});
}

short ProtocolPages::read(short operation, B_String& key) {
  key = key.padded(view_.keyWidth);
  return P_prgstan0_lesen(operation, key, view_.number, bufferOf(record_));
}

short ProtocolPages::read(short operation) {
  B_String key;
  return read(operation, key);
}

short ProtocolPages::readInView(short operation, B_String& key) {
  if (range_.first.empty()) return btr::kEndOfFile;
  const short status = read(operation, key);
  return delivered(status) && !isInView() ? btr::kEndOfFile : status;
}

std::optional<B_String> ProtocolPages::findBound(short operation, B_String key) {
  if (const short status = read(operation, key)) {
    P_statuszeile(digitsOf(operation) + u"/" + digitsOf(status), {});
    return std::nullopt;
  }
  return isInView() ? std::optional(position()) : std::nullopt;
}

// The keys of the views that have a prefix begin with the kind.
bool ProtocolPages::isInView() const { return record_.kind.str().startsWith(view_.prefix); }

B_String ProtocolPages::position() {
  read(btr::kGetPosition);
  return record_.entry.str().leftB(btr::kPositionLength);
}

void ProtocolPages::fillRow(short row, bool hasRecord) {
  if (!hasRecord) fillWithText(bufferOf(record_), {});
  const prgprotokoll& shown = record_;
  dialog_.setRow(row, {shown.subject, shown.flag(1), shown.flag(2), shown.flag(3), shown.date,
                       shown.time, shown.station, shown.user, shown.program, shown.remark});
  dialog_.setCell(kEntryColumn, row, shown.entry);
}

void ProtocolPages::showButtons(bool onFirstPage, bool onLastPage) {
  dialog_.buttons(kPageBackButton).zustand = onFirstPage ? 1 : 0;
  P_hiprgst0_winknoepfe(kPageBackButton, dialog_.buttons);
  dialog_.buttons(kPageOnButton).zustand = onLastPage ? 1 : 0;
  P_hiprgst0_winknoepfe(kPageOnButton, dialog_.buttons);
}

}  // namespace z6hi
