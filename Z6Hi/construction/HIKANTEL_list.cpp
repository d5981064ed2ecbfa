// Building the list of squared-timber numbers.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/construction/HIKANTEL.h"
#include "platform/runtime/record_access.h"

namespace z6hi {
namespace {

template <std::size_t Bytes>
using Unread = std::array<std::byte, Bytes>;

constexpr int kCatalogueRecordLength = 460;

#pragma pack(push, 2)
// Record 1 of the catalogue.
struct kantkatkopftype {
  Unread<60> unread1{};
  short start = 0;  // the first catalogue record
  Unread<2> unread2{};
  short end = 0;  // the last one is the record after this
  Unread<394> unread3{};
};
static_assert(sizeof(kantkatkopftype) == kCatalogueRecordLength);

struct kantkatsatztype {
  B_FixString<3> code;
  Unread<144> unread1{};
  B_FixString<11> number;
  Unread<14> unread2{};
  float firstValue = 0;
  float secondValue = 0;
  Unread<266> unread3{};
};
static_assert(sizeof(kantkatsatztype) == kCatalogueRecordLength);
#pragma pack(pop)

// Only the keys of the stock file are read.
using kantresttype = Unread<204>;

constexpr char16_t kMarked[] = u"X";

// Adds an entry that has nothing but its number.
kantellisttype& append(B_Array<kantellisttype>& list, short& count, const B_String& number) {
  if (count == std::numeric_limits<short>::max()) B_throw(kIndexOutOfRange);
  list.pRedim(1, count + 1);
  kantellisttype& entry = list(++count) = {};
  entry.number = number;
  entry.code = u"";
  entry.inCatalogue = u"";
  entry.inStock = u"";
  return entry;
}

// The different squared-timber numbers of the stock file, ascending. They end at the first read
// that fails.
class StockNumbers {
 public:
  explicit StockNumbers(KeyedFile& file) : file_(file) {}

  std::optional<B_String> first() {
    key_ = B_String(kTimber).padded(kKeyLength);
    return read(btr::kGetGreaterOrEqual);
  }

  // One search passes all ordinary keys of a number; any others are passed one by one.
  std::optional<B_String> after(const B_String& number) {
    key_ = kTimber + number + B_Space(12) + u"9999";
    std::optional<B_String> found;
    do {
      found = read(btr::kGetGreater);
    } while (found == number);
    return found;
  }

 private:
  static constexpr short kKeyNumber = 1;
  static constexpr int kKeyLength = 28;
  static constexpr char16_t kTimber[] = u"H";  // the kind letter that the key begins with
  static constexpr Field kNumber{2, 12};

  std::optional<B_String> read(short operation) {
    const B_String sought = key_;
    kantresttype record{};
    const short status = file_.read(operation + btr::kKeyOnly, bufferOf(record), key_, kKeyNumber);
    // A foreign file with a longer key would answer with the same characters for ever.
    const bool stuck = operation == btr::kGetGreater && key_ <= sought;
    if (status != btr::kOk || stuck || !key_.startsWith(kTimber)) return std::nullopt;
    return key_[kNumber];
  }

  KeyedFile& file_;
  B_String key_;
};

}  // namespace

void P_leseallekantelnr(short& error, B_Array<kantellisttype>& list, short& count) {
  const ErrorLine line{403026010};
  error = 0;
  short file = 0;
  if (F_randomac_open(masterDataPath(u"KANTKAT.STD"), kCatalogueRecordLength, file, error) != 0) {
    return;
  }
  const AtExit closing([file] { P_randomac_close(file); });
  kantkatkopftype header;
  if (F_randomac_get(file, 1, bufferOf(header), error) != 0) return;

  count = 0;
  B_String lastTaken;
  kantkatsatztype record;
  for (std::int32_t position = header.start; position <= header.end + 1; ++position) {
    if (F_randomac_get(file, position, bufferOf(record), error) != 0) return;
    const B_String number = record.number;
    if (number.isBlank() || number == lastTaken) continue;
    kantellisttype& entry = append(list, count, number);
    entry.code = record.code.str();
    entry.firstValue = record.firstValue;
    entry.secondValue = record.secondValue;
    entry.inCatalogue = kMarked;
    lastTaken = number;
  }
}

void P_sortierekantelnr(B_Array<kantellisttype>& list, const short& count) {
  const ErrorLine line{403026030};
  if (count < 2) return;
  // Each number becomes a string once, not at every comparison.
  using Keyed = std::pair<B_String, kantellisttype>;
  std::vector<Keyed> entries;
  entries.reserve(count);
  for (int i = 1; i <= count; ++i) entries.emplace_back(list(i).number, list(i));
  std::ranges::stable_sort(entries, {}, &Keyed::first);
  for (int i = 1; i <= count; ++i) list(i) = entries[i - 1].second;
}

void P_loeschedoppeltekantelnr(B_Array<kantellisttype>& list, short& count) {
  const ErrorLine line{403026020};
  short kept = 0;
  for (int i = 1; i <= count; ++i) {
    if (i == count || list(i).number.str() != list(i + 1).number.str()) list(++kept) = list(i);
  }
  count = kept;
  list.pRedim(1, count);
}

void P_vergleichemitbestandsdatei(B_Array<kantellisttype>& list, short& count,
                                  B_String& stockBlock) {
  const ErrorLine line{403026040};
  KeyedFile file(stockBlock);
  if (stockBlock.isBlank() && file.open(masterDataPath(u"KANTREST.DTA ")) != btr::kOk) return;

  const int listed = count;
  int next = 1;
  StockNumbers stock(file);
  for (auto number = stock.first(); number; number = stock.after(*number)) {
    while (next <= listed && list(next).number.str() < *number) ++next;
    const bool isListed = next <= listed && list(next).number.str() == *number;
    kantellisttype& entry = isListed ? list(next) : append(list, count, *number);
    entry.inStock = kMarked;
  }
}

}  // namespace z6hi
