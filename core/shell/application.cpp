#include "core/shell/application.h"

namespace q6 {

// form1_ only keeps references to the information, port and trend windows while it is being
// built; it uses them from the first menu click or poll on. The port and trend windows take
// their texts from form1_'s table.
Application::Application(PlatformServices& platform)
    : form1_(platform, infofenst_, portForm_, trendForm_),
      portForm_(platform, [this](int row) { return form1_.GetInfoString(row); }),
      trendForm_(platform, [this](int row) { return form1_.GetInfoString(row); }) {
  langForm_.ComboBox1.OnChange.attach([this] { ComboBox1Click(); });
  portForm_.OnEntryChanged.attach(
      [this](const std::string& portName) { form1_.PortEntryChanged(portName); });
}

void Application::Start() {
  form1_.FormCreate();
  if (!form1_.SelectStartupLanguage()) langForm_.setVisible(true);
}

void Application::ComboBox1Click() {
  if (langForm_.ComboBox1.itemIndex() == 1)
    form1_.english1Click();
  else
    form1_.german1Click();
  langForm_.setVisible(false);
}

}  // namespace q6
