#pragma once

#include "platform/data/FieldType.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace platform {
class Query;
}

namespace plant {

// The steps every box registration of the receiving screens shares: the transaction around the
// boxes of one call, the new numbers of boxes 2.., the box row, the hook rack, the weight of a
// box split from a rack and the close of a full pallet.

// Runs Grava inside one transaction on "Data_Base" (started when none is open). A failure
// shows the error box "Problemas ao Gravar o Item da Recepção!\r" + its text and rolls back;
// then an open transaction is committed. AposCommit (labels) runs only after a complete run,
// once everything is committed. Answers whether Grava completed.
bool GravaRegistroCaixa(const std::function<void()>& Grava, const std::function<void()>& AposCommit);

// The number of box 2.. of a call: the next box-number sequence value, then Prefixo, formatted
// with Digitos zeros (as it is when Digitos is 0), trimmed. Shows ".:: Advertência ::." /
// "Problemas ao gerar um numero de caixa novo.\r\nProcesso não concluído na totalidade!" and
// raises EAbort when that gives no number.
QString NovoNumeroCaixa(const QString& Prefixo, int Digitos);

// The weight box I of N of a call writes: Peso, except the last box of a split hook rack
// (Resto set: the company writes rack weights unrounded), which takes what is left of the
// rack's weight PesoGancheira after Lancado, to the gram. Raises when the result is not above
// 0 ("Peso inválido para a caixa <numero>: o peso deve ser maior que zero.").
double PesoCaixaRegistro(double Peso, int I, int N, bool Resto, long double PesoGancheira,
                         long double Lancado, const QString& Numero);

// One column of a box row: its name (also its parameter's), its type and value (null: NULL).
struct ColunaCaixa {
    const char* nome;
    platform::FieldType tipo;
    QVariant valor;
};

// The text of that row's INSERT: Inicio, the column names in the order given, and a parameter
// of the same name for each ("... (A, B) VALUES (:A, :B)").
QString TextoInsereItemRecepcao(const QString& Inicio, const std::vector<ColunaCaixa>& Colunas);

// Inserts one row of VORKA_VEN.ITEM_RECEPCAO_PRODUTO: Inicio (the statement's start up to the
// table, with its program tag) and the columns in the order given, each bound to its parameter.
void InsereItemRecepcao(const QString& Inicio, const std::vector<ColunaCaixa>& Colunas);

// The company's first production line of process type "T" (0 when it has none).
double PrimeiraLinhaGancheira(const QVariant& CodigoEmpresa);

// Inserts a hook rack (VORKA_PCP.GANCHEIRA) with the next rack id, created today by the
// connected user on storage address IdEndereco and line IdLinha (null when 0); its id.
double InsereGancheira(double SequencialProduto, const QVariant& IdEndereco, double IdLinha);

// Closes a pallet (situation 'C').
void FechaPallet(double IdPallet);

// Opens Q on the entry lot the database keeps for a box row (Q_CaixaRecepcionada).
void AbreCaixaRecepcionada(platform::Query& Q, double IdItemRecepcao);

} // namespace plant
