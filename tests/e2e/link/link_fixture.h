#pragma once

// The serial worker with the program's ports (local or network) against the quendaris-dimmer
// program; the test thread plays the user-interface thread.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/link/records.h"
#include "core/link/sio.h"
#include "platform/serial/qt_executor.h"
#include "platform/serial/qt_serial_port.h"
#include "platform/serial/transport_choosing_port.h"
#include "support/link_doubles.h"

namespace q6::test {

class LinkTest : public testing::Test {
 protected:
  void SetUp() override {
    setup = std::filesystem::path(testing::TempDir()) / ("link_e2e_" + std::to_string(::getpid()));
    std::filesystem::remove_all(setup);
  }
  void TearDown() override {
    sio.reset();
    std::filesystem::remove_all(setup);
  }

  // Opens the port as the sequencer does, waiting for a network port's opening to end.
  void Open(const std::string& portName) {
    link.PortName = portName;
    sio = TSio::Create(link, ports.CreatePort(),
                       SioServices{executor, dialog, bars, [this] { return sioState; }, setup});
    ASSERT_TRUE(serveWhile([this] { return link.PortOpening; }));
  }
  // A port entry of the user's own.
  void WriteEntry(const std::string& portName, const std::string& text) {
    std::filesystem::create_directories(setup / "ports");
    std::ofstream(setup / "ports" / portName) << text;
  }

  bool serveWhile(const std::function<bool()>& busy,
                  std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (busy()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Runs a batch as the sequencer does, serving the user-interface thread while it waits.
  bool Run(std::uint32_t length, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    StartBatch(link, *sio, sioState, length, sioState);
    return WaitUntilIdle(link, limit, [] { QCoreApplication::processEvents(); });
  }
  bool LogOn() {
    std::fill_n(link.TxBuffer.begin(), 10, 0x00);
    std::fill_n(link.CheckMask.begin(), 10, 0);
    return Run(10);
  }
  bool LogOnGood() const {
    return std::all_of(link.RxBuffer.begin(), link.RxBuffer.begin() + 10,
                       [](std::uint8_t byte) { return byte == 0xAA; });
  }

  std::filesystem::path setup;
  LinkState link;
  QObject uiThread;
  QtExecutor executor{uiThread};
  TransportChoosingPortFactory ports{std::make_unique<QtSerialPortFactory>()};
  RecordingDialog dialog;
  RecordingBars bars;
  int sioState = 1;
  std::unique_ptr<TSio> sio;
};

}  // namespace q6::test
