#include "platform/base/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(IniFile, ReadsWithoutRegardToCaseAndWritesAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("PORT.INI");
    {
        IniFile ini(path);
        EXPECT_EQ(ini.ReadString("Porta", "Nome", "COM1"), "COM1");
        ini.WriteString("Porta", "Nome", "COM3");
        ini.WriteInteger("Porta", "Velocidade", 9600);
        ini.WriteBool("Outra", "Ativa", true);
    }
    IniFile again(path);
    EXPECT_EQ(again.ReadString("PORTA", "nome", ""), "COM3");
    EXPECT_EQ(again.ReadInteger("porta", "VELOCIDADE", 0), 9600);
    EXPECT_TRUE(again.ReadBool("outra", "ativa", false));
    EXPECT_EQ(again.ReadSections(), QStringList({"Porta", "Outra"}));
    EXPECT_EQ(again.ReadSection("porta"), QStringList({"Nome", "Velocidade"}));
    again.EraseSection("PORTA");
    again.DeleteKey("Outra", "ATIVA");
    IniFile third(path);
    EXPECT_FALSE(third.SectionExists("Porta"));
    EXPECT_FALSE(third.ValueExists("Outra", "Ativa"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"PORT.INI"})); // no temporary left
}

TEST(IniFile, KeepsAnAnsiFileAnsi) {
    QTemporaryDir dir;
    const QString path = dir.filePath("station.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; comment\r\n[Impressora]\r\n  Nome = Balc\xE3o  \r\nbad line\r\n[Impressora]\r\nOutra=1\r\n");
    f.close();
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("impressora", "nome", ""), QString::fromUtf8("Balcão"));
    EXPECT_EQ(ini.ReadString("impressora", "outra", ""), "1");
    EXPECT_EQ(ini.ReadInteger("impressora", "nome", -1), -1);
    ini.WriteString("Impressora", "Porta", QString::fromUtf8("São"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("Porta=S\xE3o\r\n"));
    EXPECT_TRUE(bytes.contains("Nome=Balc\xE3o\r\n"));
}
