#pragma once

#include <QString>

class QWidget;

namespace host {

// Lets queued events (repaints, timers, socket and port data) run for a moment.
void Settle();

// Saves the window, painted, as the PNG Name in Folder.
void SaveScreen(QWidget& window, const QString& folder, const QString& name);

// Saves the window as a PNG when snapshots are asked for (PLANT_DEMO_SNAPSHOTS names the
// folder); on an X display also the window as the X server shows it (xwd of the window), for a
// look at the real window.
void Snapshot(QWidget& window, const QString& name);

} // namespace host
