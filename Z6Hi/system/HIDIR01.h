// The file chooser over the data directories.
//
// A mask is a path with "*" or "?" in its last component; `\` and `/` both separate. A mask of no
// known kind may go on with "|[" suffix "]|" prefix: a file is then listed only if its companion
// prefix + name + suffix exists.
#pragma once

#include "Z6Hi/common/export.h"
#include "Z6Hi/common/tick_list.h"

namespace z6hi {

// What a mask says about its files. All but the plain ones hold a title.
enum FileKind : short {
  kPlainFiles = 0,
  kDefinitionFiles = 1,   // DEF??.INT
  kCalculationTexts = 2,  // TXKALK??.INT
  kTradeFiles = 3,        // HAND??.DAT
  kLineTexts = 4,         // BARSUB??, TXFAKT??
  kLetterTexts = 5,       // .TTX, .TTS
};

// The screens.

// Lists the files that match `maske` at text line `zeile` and column `spalte`, holding
// `listengroesse` names at a time. A `namenbreite` up to 8 cuts each name from `namenanfang` to
// `namenrest` characters before its dot; 100 shows it without its extension.
//
// `auswahl` gets the chosen name as its cell shows it. With `markieren` it is a tick list, in and
// out, and "   *|" stands for all files. It is "" after a cancel or when there is no file. `taste`
// gets the ending key; "NOTBTRIEVE" on entry makes the files plain ones whatever the mask.
// `infomodus` adds a column (see P_hidir01_dateiinfo); with `nurzeigen` 1 no name can be chosen.
Z6HI_EXPORT void P_hidir01_diranzeige(B_String& maske, B_String& titel, const short& namenbreite,
                                      short& namenanfang, const short& namenrest,
                                      const short& zeile, short& spalte, short& listengroesse,
                                      const short& markieren, const short& allemarkieren,
                                      B_String& taste, B_String& auswahl, const short& infomodus,
                                      const short& nurzeigen, bool suchoption);

// The same screen over the record manager's list of files: in its order, without companions, and
// with the ticks that `auswahl` names.
Z6HI_EXPORT void P_hidir01_Btranzeige(B_String& maske, B_String& titel, const short& namenbreite,
                                      short& namenanfang, const short& namenrest,
                                      const short& zeile, short& spalte, short& listengroesse,
                                      const short& markieren, const short& allemarkieren,
                                      B_String& taste, B_String& auswahl, const short& infomodus,
                                      const short& nurzeigen, bool suchoption);

// Brings the tick list `auswahl` into shape and counts its ticks. When names 1 to `count` are the
// whole listing (`chunk` and `end` are 1), a "*" ticks them all, and so does `allemarkieren` when
// `auswahl` is too short to be a tick list.
Z6HI_EXPORT void P_hidir01_wasistangext(const short& chunk, const short& end, const short& count,
                                        const B_Array<B_String>& names, short& markedCount,
                                        const short& allemarkieren, B_String& auswahl);

// Masks and layout.

// Prepares a listing: makes `listengroesse` a multiple of 15 (0: by the free memory), sets the
// paging state, empties `taste`, upper-cases `maske`, finds its kind and that kind's `namenanfang`,
// and cuts the companion strings off.
Z6HI_EXPORT void P_hidir01_varvor01(B_String& taste, short& page, short& count, short& first,
                                    short& last, short& listengroesse, short& chunk,
                                    short& markedCount, B_String& maske, short& kind,
                                    short& namenanfang, const short& infomodus,
                                    B_String& companionPrefix, B_String& companionSuffix);

// Describes the columns for `count` files of this kind and opens the dialog, moving `spalte` left
// as far as needed. `columns` runs from 0 and grows when it is too short. For plain files `titel`
// becomes the heading and comes back empty. The tick buttons appear only when `end` is 1.
Z6HI_EXPORT void P_hidir01_maske01(const short& kind, short& rowHeight, short& spalte,
                                   const short& zeile, const short& count, short& lastColumn,
                                   short& firstColumn, short& rows, const short& markieren,
                                   B_String& titel, B_Array<liste>& columns, short& singlePage,
                                   B_Array<button>& buttons, const B_Array<frmdw0hidir01>& texts,
                                   short& titleWidth, const short& end, const short& infomodus,
                                   const short& nurzeigen);

// The position of the last dot of the last path component, or 0.
Z6HI_EXPORT short F_hidir01_zeichenstelle2(const B_String& name);

// The path of a name, whole or cut, that was listed under `maske`; "" when it cannot be told.
Z6HI_EXPORT void P_hidir01_dateiname(const B_String& maske, const B_String& name, const short& kind,
                                     B_String& path);

// Size (only with `infomodus` 1), date and time of a listed file; " - " when there is none.
Z6HI_EXPORT void P_hidir01_dateiinfo(const B_String& maske, const B_String& name,
                                     B_String& information, const short& kind,
                                     const short& infomodus);

// Titles. A file that cannot be read gets a title that says why.

struct hilfstypehidir01 {
  B_FixString<131> text;
};
static_assert(sizeof(hilfstypehidir01) == 262);

// The title of a listed file, by the reader that its name asks for; "" when it has no path.
Z6HI_EXPORT void P_hidir01_lesen00(const B_String& maske, const B_String& name, B_String& title,
                                   const short& titleWidth, const short& spare, const short& kind);
// From the first line of a text file.
Z6HI_EXPORT void P_hidir01_lesen01(const B_String& path, B_String& title);
// From the header record of a calculation text.
Z6HI_EXPORT void P_hidir01_lesen02(const B_String& path, B_String& title);
// From record 1, which element 1 of `records` gets; cut to `titleWidth`.
Z6HI_EXPORT void P_hidir01_lesen03(const B_String& path, B_Array<hilfstypehidir01>& records,
                                   const short& titleWidth, B_String& title);
// From the text record of a keyed file, which element 1 of `records` gets; never cut. A letter
// text gives 30 characters of title and 10 of date.
Z6HI_EXPORT void P_hidir01_lesen04(const B_String& path, B_Array<hilfstypehidir01>& records,
                                   const short& titleWidth, B_String& title);
// Sets `status` to 80 when the file cannot be opened for reading.
Z6HI_EXPORT void P_hidir01_oeffnentest(short& status, const B_String& path);

}  // namespace z6hi
