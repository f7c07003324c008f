#pragma once

#include <QString>

namespace platform {

// The station's serial port names and their devices.
//
// "COM1" to "COM256" (any case) are the names the plant's parameters use. Each maps to the
// device path in the environment variable PLANT_COM<n> of the station (for example
// PLANT_COM3=/dev/serial/by-id/usb-...-port0) and, when that is unset or empty, to
// /dev/ttyS<n-1> ("COM1" is /dev/ttyS0). Any other name is taken as a device path as
// written, its case kept. doc/station-setup.md tells an installer how to set this up.
QString SerialDevicePath(const QString& portName);

// True when the serial device of PortName exists and can be opened for reading and writing
// right now, exclusively: a device that another holder (this process included) keeps open
// through ComPort counts as unavailable. Only character devices count.
bool SerialDeviceAvailable(const QString& portName);

// Takes the exclusive claim on an open device descriptor that SerialDeviceAvailable tests;
// false when another holder has it.
bool ClaimSerialDevice(int descriptor);

} // namespace platform
