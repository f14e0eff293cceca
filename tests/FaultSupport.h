#pragma once

#include "app/Program.h"
#include "engine/Reading.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <array>
#include <string>

namespace quenlow {

// The two readings that the save loop writes in turn: long names, so that a save takes long
// enough for kills to land inside it.
inline std::array<Reading, 2> faultReadings() {
    std::array<Reading, 2> readings;
    readings[0].person1 = {std::string(30000, 'A'), "1", "August", "1990"};
    readings[0].person2 = {std::string(30000, 'B'), "2", "April", "1985"};
    // A name in Cyrillic: its line is written as marked UTF-8.
    std::string cyrillic;
    for (int i = 0; i < 4800; ++i)
        cyrillic += "Дми";
    readings[1].person1 = {cyrillic, "31", "December", "2050"};
    readings[1].person2 = {std::string(31000, 'D'), "1", "January", "1900"};
    return readings;
}

// Waits for the helper's next line of output; "" when none comes.
inline QString nextLine(QProcess& process, int timeoutMs = 30000) {
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(timeoutMs))
            return {};
    }
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

} // namespace quenlow
