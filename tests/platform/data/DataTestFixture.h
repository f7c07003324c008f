/*
 * Gives the data tests a new plant database per test and short ways to run SQL through the layer.
 * Queries find their database by name, so they need the fixture's plant to be alive.
 */
#pragma once

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "support/PlantDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A fresh plant database with the "Data_Base" component attached to the host's connection.
class DataTest : public ::testing::Test {
protected:
    testsupport::PlantDatabase plant;
    platform::Database& database = plant.database();

    std::unique_ptr<platform::Query> query(const QString& text) {
        auto result = std::make_unique<platform::Query>(QStringLiteral("Data_Base"));
        result->SQL().SetText(text);
        return result;
    }
    // Evaluates one SQL expression; the value is returned as a copy, since the query ends here.
    QVariant select(const QString& expression) {
        auto q = query(QStringLiteral("SELECT ") + expression + QStringLiteral(" X FROM DUAL"));
        q->Open();
        return q->Fields(0).Value();
    }
};
