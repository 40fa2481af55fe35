/*
 * Builds the information window: the constructor creates its labels and leaves the window hidden,
 * FillValues copies a device's version data into the labels, and FormatDeviceNumber pads the
 * device number for display.
 */
#include "core/info/infofenst.h"

#include <cstdio>

#include "core/language/text_table.h"

namespace q6 {
namespace {

// The contact block's design texts are the German ones of the text table, so the window shows
// the whole block before a language is applied.
const char* Contact(int row) {
  // row selects an entry of kTextTable and Language::German selects its column, so row must lie
  // within the table.
  return kTextTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(Language::German)];
}

}  // namespace

TInfofenst::TInfofenst()
    : Form("Infofenst", "Information", 420, 300),
      GroupBox1(add<GroupBox>("GroupBox1", "Versionsinformation")),
      Label7(add<Label>("Label7", "SW-V Version: ")),
      LbSoftwareVName(add<Label>("LbSoftwareVName")),
      LbSoftwareVDate(add<Label>("LbSoftwareVDate")),
      Label11(add<Label>("Label11", "HW-Kennung: ")),
      LbHardwarekennung(add<Label>("LbHardwarekennung")),
      LbSoftwarePDate(add<Label>("LbSoftwarePDate")),
      LbInfoGeraetenr(add<Label>("LbInfoGeraetenr", "Gerätenummer: ")),
      LbGeraetenr(add<Label>("LbGeraetenr", "-----")),
      GroupBox2(add<GroupBox>("GroupBox2", "Kontakt")),
      Label2(add<Label>("Label2", Contact(57))),
      Label1(add<Label>("Label1", Contact(58))),
      Label3(add<Label>("Label3", Contact(59))),
      Label4(add<Label>("Label4", Contact(60))),
      Label8(add<Label>("Label8", Contact(61))),
      Label5(add<Label>("Label5", Contact(62))),
      Label9(add<Label>("Label9", Contact(63))),
      Label6(add<Label>("Label6", Contact(64))) {
  // The two date labels stay hidden, although FillValues still sets their captions.
  LbSoftwareVDate.setVisible(false);
  LbSoftwarePDate.setVisible(false);
  // The window is created hidden.
  setVisible(false);
}

void TInfofenst::FillValues(const TGeraeteInfo& info) {
  LbSoftwareVName.setCaption(info.SoftwareVName);
  LbSoftwareVDate.setCaption(info.SoftwareVDate);
  LbHardwarekennung.setCaption(info.HardwareKennung);
  LbSoftwarePDate.setCaption(info.SoftwarePDate);
  LbGeraetenr.setCaption(FormatDeviceNumber(info.GeraeteNr));
}

std::string FormatDeviceNumber(unsigned number) {
  char text[16];
  // The precision pads with zeros to at least five digits, so 42 gives "00042" while 123456 stays
  // "123456"; 16 bytes hold the ten digits of any 32-bit value.
  std::snprintf(text, sizeof text, "%.5u", number);
  return text;
}

}  // namespace q6
