/*
 * Lets the user pick an entry from a price table, a file of records of equal length without an
 * index. An entry's number is its record number, so the length of the file alone gives the range
 * of the list, and each row is read when it is shown.
 */
#include "Z6Hi/selection/HIPRFET_price_tables.h"

#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/selection/page_sources.h"
#include "Z6Hi/selection/price_records.h"
#include "platform/paths/paths.h"

namespace z6hi {
namespace {

constexpr std::string_view kSource = "Z6Hi\\HIPRFET";

// A price table stores two bytes a character.
constexpr int kRecordLength = sizeof(PriceRecord);

class PriceTableSource : public NumberedSource {
 public:
  explicit PriceTableSource(B_String path) : path_(std::move(path)) {}

  // A last record counts when at least half of it is there.
  void open() override {
    // The file must be open before the next step, which takes the last entry from its length: 10.6
    // records give 11 entries, 10.4 give 10.
    file_.open(u"R", path_, kRecordLength);
    setEntries(PriceRecord::kFirstEntry,
               roundToLong(static_cast<double>(file_.length()) / kRecordLength),
               PriceRecord::kFirstEntry);
  }

 private:
  void show(int entry, Page& page, short row) override {
    const auto record = file_.read<PriceRecord>(entry);
    page.setRow(row, {record.code, record.text});
    page.drawRow(row);
  }

  B_String path_;
  RandomFile file_;
};

}  // namespace

B_String F_f1et_preistabelle(const B_String& table, const B_String& current, short& x, short& y,
                             const short& rows, const short& /*typed*/, short& flag) {
  const ErrorLine line{405002040};
  // The table name is put into upper case: "a" leads to PRSTABA.LS1.
  const B_String path = masterDataPath(u"PRSTAB" + table.uCase() + u".LS1");
  const auto requireFile = [&] {
    if (B_dpath(path).empty()) B_Error(kFileNotFound, kSource, 817);
  };
  // kNothingTyped takes the place of the caller's count, so typed characters cannot move the
  // start.
  return runPagedHelp({.list = 54,
                       .drawing = PagedHelp::Drawing::rowByRow,
                       .source = kSource,
                       .setUpLine = 812,
                       .precondition = requireFile},
                      PriceTableSource(path), {current, x, y, rows, kNothingTyped, flag});
}

}  // namespace z6hi
