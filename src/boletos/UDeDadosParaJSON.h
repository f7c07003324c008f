#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace plant::boletos {

// JSON type of a value sent to the boleto registration service.
enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One dataset column and the JSON field of the registration service it feeds.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon);

    // Name of the dataset column that supplies the value; empty when no column supplies it.
    const QString& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void SetNomeColunaDataSet(const QString& Value);
    // Name of the JSON field of the service.
    const QString& NomeColunaAPI() const { return FNomeColunaAPI; }
    void SetNomeColunaAPI(const QString& Value);
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetTipoDoCampoJSON(TJSONTipoCampo Value);

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// A list of key texts, each with the column pair it owns. Kept in insertion order, unsorted;
// the same key may appear more than once.
class TListaCampos {
public:
    void Add(const QString& Chave, std::unique_ptr<TDeDadosParaJSON> Objeto);
    int Count() const { return static_cast<int>(FItens.size()); }
    // The key and the object of the entry at Index (0-based).
    const QString& Strings(int Index) const { return FItens.at(static_cast<std::size_t>(Index)).first; }
    const TDeDadosParaJSON* Objects(int Index) const {
        return FItens.at(static_cast<std::size_t>(Index)).second.get();
    }
    // Index of the first entry with this key, or -1.
    int IndexOf(const QString& Chave) const;
    // Object of the first entry with this key, or null.
    const TDeDadosParaJSON* Procurar(const QString& Chave) const;

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> FItens;
};

// The five column maps of the registration service, null before they are built and after they
// are freed.
const TListaCampos* CamposTitulo();
const TListaCampos* CamposTipoImpressao();
const TListaCampos* CamposCedente();
const TListaCampos* CamposConta();
const TListaCampos* CamposConvenio();

// Builds the five maps from the tables compiled into the library. Run by the library's start-up;
// later calls do nothing while the maps exist.
void BuildColumnMaps();
// Frees the maps (entries and lists) and leaves them null. Safe when they are not built.
void FreeColumnMaps();

} // namespace plant::boletos
