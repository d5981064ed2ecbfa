// The list of short designations in a wood-profile data file, and its building blocks.
//
// `kinds` holds the images of record kinds k1 to k4, from element 1, as far as the mode uses them.
// A main record here has sub-number 0 and a blank mark.
#pragma once

#include "Z6Hi/common/export.h"
#include "Z6Hi/common/profile_records.h"
#include "platform/widgets/list_widgets.h"

namespace z6hi {

using bufferhiprholz = profilsatz;

// Which records are listed. The modes -1 to -4 are `kAllKinds` without k1, ..., without k1 to k4.
namespace designation_mode {
inline constexpr short kAllKinds = 0;   // the main records from kind 10 on
inline constexpr short kOneKind = 1;    // those of k1, opening at the typed value
inline constexpr short kTwoKinds = 2;   // those of k1 and k2
inline constexpr short kKindRange = 3;  // those of k1 to k3
inline constexpr short kByType = 10;    // all records of k1, in the order of their type numbers
inline constexpr short kType4 = 13;     // the main records of k1 whose type begins with "4"
inline constexpr short kType5 = 14;     // the same with "5"

constexpr bool startsAtFirstKind(short mode) { return mode >= -4 && mode <= kAllKinds; }
}  // namespace designation_mode

// Where a notice goes. Any other value stands for the right of the status line.
namespace notice_output {
inline constexpr short kAlert = 0;
inline constexpr short kStatusLineLeft = 1;
}  // namespace notice_output

// Added to a file kind, these ask for the title of a list that has several record kinds.
namespace title_family {
inline constexpr short kSeveralKinds = 100;
inline constexpr short kKindRange = 200;  // file kind 4 only
}  // namespace title_family

inline constexpr short kLastFileKind = 6;

// The type of a record: the image of a short, or a digit in its first character.
inline constexpr Field kRecordType{47, 48};

// Lets the user choose a record, ten rows a page. `keyPart` begins with the image of the first
// kind. `value` brings the typed text and gets column 1 of the chosen row, trimmed, with that
// record's kind in element 1 of `kinds`. It gets "" on a cancel and after any notice.
Z6HI_EXPORT void P_hiprholz_listekurzbez(const short& mode, const B_String& fileName,
                                         const B_String& keyPart, B_Array<B_String>& kinds,
                                         B_String& value, const short& spare, const short& x,
                                         const short& y);

// Sets `found` to -1 when the record is listed in this mode and `goOn` to -1 when further ones may
// follow, else to 0. With `direction` "A" (forwards) or "E" (backwards) it first reads on past
// records that are not listed, as far as the mode allows; a read that fails ends this silently.
// An unknown mode changes nothing.
Z6HI_EXPORT void P_hiprholz_bedingung(const B_String& direction, const short& mode,
                                      bufferhiprholz& record, B_String& positionBlock,
                                      const B_Array<B_String>& kinds, B_String& key,
                                      const short& keyNumber, short& found, short& goOn);

// Opens the empty list dialog and returns the values that the widgets take. `fileKind` is the digit
// that the file's name ends in. An unknown mode keeps the caller's values, except `rowHeight`.
Z6HI_EXPORT void P_hiprholz_init(const short& mode, const short& fileKind, const short& x,
                                 const short& y, short& firstColumn, short& rows,
                                 short& columnCount, short& singlePage, B_Array<button>& buttons,
                                 B_Array<liste>& columns, short& rowHeight,
                                 const B_Array<B_String>& kinds);

// The key that the mode starts at, and its number. An unknown mode changes neither.
Z6HI_EXPORT void P_hiprholz_initkey(const short& mode, short& keyNumber, B_String& key,
                                    const B_String& keyPart, const B_String& typed);

// Writes the record into the cells of a row, and its kind into that element of `rowKinds`.
Z6HI_EXPORT void P_hiprholz_textfuellen(const short& mode, const short& row,
                                        B_Array<liste>& columns, const bufferhiprholz& record,
                                        B_Array<B_String>& rowKinds);

// The number of the title for a record kind in a file of kind 0 to 6, or 0 for none. With a
// `title_family` added to the file kind, the record kind plays no part.
Z6HI_EXPORT short F_hiprholz_holeindexstatuszeile(const short& fileKind, const B_String& kindImage);

// The title with this number, without trailing blanks.
Z6HI_EXPORT void P_hiprholz_hinweisorofilart(const short& number, B_String& text);

// Shows a notice in an alert, or its first line on the status line; see `notice_output`.
Z6HI_EXPORT void P_hiprholz_hinweis1(const short& number, const B_String& title,
                                     const short& output);

// Shows one of the alerts 1 to 6, which name a value and a text. For 1 to 4 the text is a file name
// with its end mark.
Z6HI_EXPORT void P_hiprholz_hinweis2(const short& number, const short& value, const B_String& text);

// Writes over the status line: at the right for the indexes 230 to 233, else at the left.
Z6HI_EXPORT void P_hiprholz_meldungstatuszeile(const short& index, const B_String& text);

}  // namespace z6hi
