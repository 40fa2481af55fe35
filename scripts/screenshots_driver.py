#!/usr/bin/env python3
"""Drives the running quendaris6 through AT-SPI, as a user would, and photographs each step.

Called by scripts/screenshots inside its own display and session bus; argv: the output folder
and the scene: "tabs" (every tab against a healthy dimmer, at the highest access level),
"message" (the message a dimmer that never answers brings) or "ports-de" / "ports-en" (the port
assignment window after assigning an adapter and a device server's port, in German or English).
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

OUT, SCENE = sys.argv[1], sys.argv[2]
LEVEL3_PASSWORD = "fobe2473"


def wait_for(what, probe, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"screenshots: timed out waiting for {what}")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "quendaris6":
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(
        root, lambda node: node is not None and node.getRoleName() == role and node.name == name)


def press(node):
    node.queryAction().doAction(0)


def press_opening_dialog(node):
    """Presses a control whose action runs a modal dialog: the reply comes only when it closes."""
    Atspi.set_timeout(1000, -1)
    try:
        node.queryAction().doAction(0)
    except GLib.GError:
        pass
    finally:
        Atspi.set_timeout(-1, -1)


def window_id(title_part):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_part],
                         capture_output=True, text=True, check=False).stdout.split()
    return out[-1] if out else None


def shoot(name, window="root"):
    time.sleep(1.0)  # let the window repaint after the last action
    subprocess.run(["import", "-frame", "-window", window, f"{OUT}/{name}.png"], check=True)
    print(f"  {name}.png")


def switch_on(app):
    press(wait_for("the button COM aktivieren", lambda: find(app, "push button", "COM aktivieren")))


def message_scene(app):
    switch_on(app)
    wait_for("the message box", lambda: window_id("^quenDARIS6$"), seconds=60)
    shoot("message-data-error")


def tabs_scene(app):
    switch_on(app)
    # Live data has arrived once the dimmer's clock no longer shows the offline placeholder.
    clock = wait_for("the controller clock", lambda: find(app, "panel", "Uhrzeit - Controller"))
    wait_for("live data", lambda: not clock.getChildAtIndex(0).name.startswith("01.01.2000"))

    press_opening_dialog(wait_for("the menu item Passwortabfrage",
                                  lambda: find(app, "menu item", "Passwortabfrage")))
    field = wait_for("the password field", lambda: pyatspi.findDescendant(
        app, lambda n: n is not None and n.getRoleName() == "password text"))
    field.queryEditableText().setTextContents(LEVEL3_PASSWORD)
    press(wait_for("the button OK", lambda: find(app, "push button", "OK")))

    tabs = wait_for("the tabs", lambda: pyatspi.findDescendant(
        app, lambda n: n is not None and n.getRoleName() == "page tab list"))
    for index in range(tabs.childCount):
        tab = tabs.getChildAtIndex(index)
        if tab.getRoleName() != "page tab":
            continue
        press(tab)
        if tab.name.strip() == "Fehlerspeicher":
            press(find(app, "push button", "Fehlerspeicher lesen"))
            time.sleep(3)
        slug = (tab.name.strip().lower().replace("ä", "ae").replace("ö", "oe")
                .replace("ü", "ue").replace(" ", "-"))
        shoot(f"tab-{slug}", window_id("Visualisierung"))


PORT_WINDOW = {
    "de": {"menu": "COM-Ports zuordnen", "device": "Gerät oder Netzadresse:",
           "measure": "Umlaufzeit messen", "assign": "Zuordnen",
           "measured": "Umlaufzeit: "},
    "en": {"menu": "assign COM ports", "device": "device or network address:",
           "measure": "measure round trip", "assign": "assign",
           "measured": "round trip: "},
}
ADAPTER = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"


def click(node):
    """Clicks the middle of the control with the mouse, as the user does."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)
    time.sleep(0.5)  # the program has taken the click before the next key


def type_into(field, text):
    """Types into an empty field as the user does, so the field tells the program of every key."""
    click(field)
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)
    wait_for(f"'{text}' in " + field.name, lambda: field.queryText().getText(0, -1) == text)
    time.sleep(1.0)  # the field's text has reached the window model too


def choose_port(window, number):
    """Picks the port's row in the list of assignments, which chooses the port."""
    click(wait_for(f"the row of COM{number}", lambda: find(window, "table cell", f"COM{number}")))


def press_button(window, name):
    """Presses the button as it is now: a button that changed its state may be a new object."""
    def pressed():
        window.clearCache()
        try:
            press(find(window, "push button", name))
            return True
        except GLib.GError:
            return False
    wait_for("the button " + name, pressed)


def assign(window, words, device):
    """Assigns the port chosen; a pressed button is let go a moment later."""
    press_button(window, words["assign"])

    def shown():
        window.clearCache()
        return find(window, "table cell", device)
    wait_for("the assignment of " + device, shown)


def ports_scene(app, language):
    """COM1 and COM4 are simulated dimmers (a terminal and a TCP port); the user gives COM3 a USB
    adapter by its stable name and COM5 a device server on this PC, its timeout measured."""
    words = PORT_WINDOW[language]
    press_opening_dialog(wait_for("the menu item " + words["menu"],
                                  lambda: find(app, "menu item", words["menu"])))
    window = wait_for("the port window", lambda: find(app, "dialog", words["menu"]))
    time.sleep(1.0)  # the window manager has placed it
    choose_port(window, 3)
    type_into(find(window, "text", words["device"]), ADAPTER)
    assign(window, words, ADAPTER)
    entries = os.path.join(os.environ["XDG_CONFIG_HOME"], "Tessaro GmbH", "quenDARIS 6.1", "ports")
    with open(os.path.join(entries, "COM4"), encoding="utf-8") as entry:
        server = entry.readline().strip()
    choose_port(window, 5)
    type_into(find(window, "text", words["device"]), server)
    press_button(window, words["measure"])
    wait_for("the round trip", lambda: pyatspi.findDescendant(
        window, lambda n: n is not None and n.getRoleName() == "label"
        and n.name.startswith(words["measured"])))
    assign(window, words, server)
    shoot(f"port-dialog-{language}", window_id(words["menu"]))


def open_trend(app):
    press(wait_for("the menu item Verlauf", lambda: find(app, "menu item", "Verlauf")))
    return wait_for("the trend window", lambda: window_id("^Verlauf"))


def trend_scene(app, name, seconds):
    """The trend window while the simulated dimmer starts its lamp, `seconds` after switching on."""
    open_trend(app)
    switch_on(app)
    time.sleep(seconds)
    shoot(name, open_trend(app))


def write_datalog(path):
    """A night as the logger writes it every 5 s: the lamp's start, burn-in, normal operation and
    three dimming periods; in Windows-1252 with German dates, as the Windows tool writes it."""
    names = ["UzMittel", "UAcMittel", "IzMittel", "TempKK1", "TempKK2", "PDc", "PRedSoll",
             "PRedIst", "PRedSps", "FreqSoll", "FreqIst", "UAcSollSps", "Regime", "RegimeStart",
             "DimZone"] + [f"W{i}" for i in range(15, 80)]
    lines = ["Date\tTime\t" + "".join(n + "\t" for n in names)]
    reduction = 0.0
    for step in range(0, 12 * 720):
        second = 18 * 3600 + step * 5
        hour = second // 3600 % 24
        regime, zone, target = 10, 0, 0
        if step < 3:
            regime = 0
        elif step < 6:
            regime = 1
        elif 22 <= hour or hour < 1:
            regime, zone, target = 20, 1, 30
        elif 1 <= hour < 4:
            regime, zone, target = 21, 2, 50
        elif 4 <= hour < 5:
            regime, zone, target = 22, 3, 30
        # The reduction follows its target by one per cent a second.
        reduction += max(-5.0, min(5.0, target - reduction))
        voltage = 770 * step if regime == 0 else int(2300 * (1 - reduction / 100))
        power = int(3000 * (voltage / 2300) ** 2)
        words = [0] * 80
        words[0] = 3250 + step % 7
        words[1] = voltage + step % 5
        words[2] = power * 100 // 3250
        words[3] = 300 + power // 30 + step % 3
        words[4] = 285 + power // 30
        words[5] = power
        words[6], words[7] = target, round(reduction)
        words[9] = words[10] = 50
        words[12], words[14] = regime, zone
        words[41] = voltage
        day = 12 + second // 86400
        lines.append(f"{day:02d}.12.2026\t{hour:02d}:{second // 60 % 60:02d}:{second % 60:02d}\t"
                     + "".join(f"{w}\t" for w in words))
    with open(path, "w", encoding="cp1252", newline="\r\n") as log:
        log.write("\n".join(lines) + "\n")


def trend_log_scene(app):
    path = os.path.join(os.environ["HOME"], "datalog.txt")
    write_datalog(path)
    window = open_trend(app)
    trend = wait_for("the trend window", lambda: find(app, "dialog", "Verlauf"))
    press_opening_dialog(wait_for("the button Datenlog öffnen",
                                  lambda: find(trend, "push button", "Datenlog öffnen")))
    time.sleep(2.0)  # the file dialog has opened with its name field focused
    subprocess.run(["xdotool", "type", "--delay", "20", path], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    time.sleep(3.0)
    shoot("trend-datalog", window)


def main():
    app = wait_for("quendaris6 on the accessibility bus", application)
    scenes = {"tabs": tabs_scene, "message": message_scene,
              "ports-de": lambda a: ports_scene(a, "de"), "ports-en": lambda a: ports_scene(a, "en"),
              "trend-start": lambda a: trend_scene(a, "trend-lamp-start", 20),
              "trend-dimming": lambda a: trend_scene(a, "trend-dimming", 60),
              "trend-log": trend_log_scene}
    scenes[SCENE](app)


if __name__ == "__main__":
    main()
