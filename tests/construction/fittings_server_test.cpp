/*
 * Checks the calls that fetch fittings templates, parameters and their texts from a scripted
 * FITSERVER32. A test sets a service's reply, done flag or failure, makes the call, then compares
 * the request that was sent with the strings that came back. The output strings start as words
 * naming them, so a word that survives shows an argument that was not written, while an empty
 * string shows one that was cleared.
 */
#include "Z6Hi/construction/fittings_server.h"

#include "platform/texts/texts.h"
#include "tests/support/LibraryTest.h"
#include "tests/support/ScriptedService.h"

namespace z6hi {
namespace {

class FittingsServer : public LibraryTest {
 protected:
  // Only the middle of a request differs between calls: asking("FMKey='M'") gives
  // IParams{Version=1s Lang='de' FMKey='M'}.
  static std::string asking(const std::string& ownPart) {
    return "IParams{Version=1s Lang='de' " + ownPart + "}";
  }
  static ItemPlans data(const ItemPlans& entries) { return {node(u"service_data", entries)}; }

  // The expected lists in the tests depend on this order: key, name, entryKey, maker.
  std::vector<B_String> outputs() const { return {key, name, entryKey, maker}; }

  ScriptedService templates{u"FITSERVER32", u"GetFittingTempl_XML"};
  ScriptedService parameters{u"FITSERVER32", u"GetParNames_XML"};
  ScriptedService values{u"FITSERVER32", u"GetParValues_XML"};
  B_String key = u"key";
  B_String name = u"name";
  B_String entryKey = u"entry";
  B_String maker = u"maker";
};

TEST_F(FittingsServer, TheFirstTemplateIsTaken) {
  // The trailing blank in "DK " has to come back untrimmed.
  templates.reply = data({sequence(
      u"FTProp_List", {node(u"", {item(u"Key", u"DK ")}), node(u"", {item(u"Key", u"second")})})});
  const WindowHandle mask = layer().openDialog({0, 0, 9, 9});
  P_hibsch01(u"TURM ", 0, 0, key, {}, entryKey, true);
  EXPECT_EQ(templates.request, asking("FMKey='TURM '"));
  EXPECT_EQ(templates.parent, mask);
  EXPECT_THAT(outputs(), ElementsAre(u"ENTER", u"name", u"DK ", u"maker"));

  // An empty first argument is still sent, as '', and with the flag false it goes out as FGKey.
  P_hibsch01({}, 0, 0, key, {}, entryKey, false);
  EXPECT_EQ(templates.request, asking("FGKey=''"));
}

TEST_F(FittingsServer, AMalformedReplyWritesNothingAndIsNotReported) {
  // A usable entry, placed where it must not be accepted: inside a plain node instead of a
  // sequence, or behind a first element that is no node.
  const ItemPlan wellFormed = node(u"", {item(u"Key", u"DK")});
  for (const ItemPlans& reply : {ItemPlans(),
                                 {node(u"other")},
                                 {item(u"service_data", u"text")},
                                 data({}),
                                 data({sequence(u"FTProp_List")}),
                                 data({node(u"FTProp_List", {wellFormed})}),
                                 data({sequence(u"FTProp_List", {item(u"Key", u"x"), wellFormed})}),
                                 data({sequence(u"FTProp_List", {node(u"", {node(u"Key")})})})}) {
    templates.reply = reply;
    P_hibsch01(u"TURM", 0, 0, key, {}, entryKey, true);
    EXPECT_THAT(outputs(), ElementsAre(u"key", u"name", u"entry", u"maker"));
  }
}

TEST_F(FittingsServer, AParameterIsAskedOfATemplateOrOfItsMaker) {
  // No Name in this reply: entryKey and maker are filled, yet key does not become ENTER.
  parameters.reply = data({item(u"Key", u"K"), item(u"FMKey", u"M")});
  P_hilfe_fitserver_ParNames({}, {}, key, name, entryKey, maker);
  EXPECT_EQ(parameters.request, asking("FMKey=''"));
  EXPECT_THAT(outputs(), ElementsAre(u"key", u"", u"K", u"M"));

  // An input that is an output as well has been emptied by the time it is sent.
  parameters.reply = data({item(u"Name", u"N")});
  // maker still holds "M" from the call above but goes out as ''. The second argument, a single
  // blank, is sent as it is, and the request asks with FTKey.
  P_hilfe_fitserver_ParNames(maker, u" ", key, name, entryKey, maker);
  EXPECT_EQ(parameters.request, asking("FTKey{FMKey='' Key=' '}"));
  EXPECT_THAT(outputs(), ElementsAre(u"ENTER", u"N", u"", u""));
}

TEST_F(FittingsServer, AValueIsReadOnlyWhenTheServerIsDone) {
  values.reply = data({item(u"Name", u"N"), item(u"Key", u"K")});
  // The reply is complete, yet it must be ignored: name and entryKey are cleared and key keeps its
  // old value.
  values.done = false;
  P_hilfe_fitserver_ParValues({}, u"P", key, name, entryKey);
  EXPECT_EQ(values.request, asking("PNKey{FMKey='-' Key='P'}"));
  EXPECT_THAT(outputs(), ElementsAre(u"key", u"", u"", u"maker"));

  values.done = true;
  // An empty maker was sent as '-' above; a blank one is sent unchanged.
  P_hilfe_fitserver_ParValues(u" ", u"P", key, name, entryKey);
  EXPECT_EQ(values.request, asking("PNKey{FMKey=' ' Key='P'}"));
  EXPECT_THAT(outputs(), ElementsAre(u"ENTER", u"N", u"K", u"maker"));
}

TEST_F(FittingsServer, TextsAreAskedInLists) {
  ScriptedService names(u"FITSERVER32", u"GetParName_Sprache_XML");
  names.reply = data({item(u"Name", u"Farbe")});
  // The first two arguments do not show up in the request.
  GetParameterName(u"unused", u"unused", {}, u"P", name);
  EXPECT_EQ(names.request, asking("PNKey_List[PNKey{FMKey='-' Key='P'}]"));
  EXPECT_EQ(name, u"Farbe");
  // name still holds "Farbe", so an empty result proves that a reply without data clears it.
  names.reply = {};
  GetParameterName({}, {}, u"M", u"P", name);
  EXPECT_EQ(name, u"");

  ScriptedService texts(u"FITSERVER32", u"GetParValue_Sprache_XML");
  texts.reply = data({item(u"ValText", u"braun")});
  GetParameterValue(u"M", u"P", u"V", name);
  EXPECT_EQ(texts.request,
            asking("ParValKey_List[ParValKey{PNKey{FMKey='M' Key='P'} ValKey='V'}]"));
  EXPECT_EQ(name, u"braun");
}

TEST_F(FittingsServer, AFailedExchangeIsReportedUnderItsMethodAndItsReplyIsNotRead) {
  values.reply = data({item(u"Name", u"N")});
  values.failure = u"Kein Katalog";
  // Keys are queued before the call, because the notice is answered while the call is still
  // running.
  press("enter");
  P_hilfe_fitserver_ParValues(u"M", u"P", key, name, entryKey);
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Der Aufruf :  GetParValues_XML   ist fehlgeschlagen."),
                                  HasSubstr("Kein Katalog")));
  EXPECT_THAT(outputs(), ElementsAre(u"key", u"", u"", u"maker"));

  // Even with the notice's own lines emptied, the name of the failed method must still be shown.
  platform::addTexts("section.'HISRVERR.bas1' = { width = 30, lines = [] }");
  press("enter");
  GetParameterValue(u"M", u"P", u"V", maker);
  EXPECT_THAT(lastScreen(), HasSubstr(":  GetParValue_Sprache_XML"));
  EXPECT_EQ(maker, u"");
}

TEST_F(FittingsServer, ARuntimeErrorReachesTheCallerAndLeavesNoTree) {
  templates.reply = data({});
  templates.failure = u"Kein Katalog";
  // The exchange fails first and then a text call fails as well, so error 57 has to leave
  // P_hibsch01 instead of ending in a notice.
  planFault({.among = Call::text});
  expectEscaping(57, 403008000, [&] { P_hibsch01({}, 0, 0, key, {}, entryKey, true); });
}

}  // namespace
}  // namespace z6hi
