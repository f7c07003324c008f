#pragma once

#include <QString>
#include <QStringList>

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_MoskelNorte {

// The MoskelNorte transit guide from the host's report rows, through RDprint2: 12 items a page
// from line 11, the star line, the memo rewritten to 8 lines of observation and " X" filler
// printed under "OBS:", the block at lines 24 to 34 of every page. The memo keeps the rewritten
// text. Errors propagate.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

// The lines of Texto as a memo Largura characters wide shows them: each line broken at its last
// blank within the width (the blank dropped), or at the width when it has none.
QStringList LinhasVisiveis(const QString& Texto, int Largura);

// Memo's observation, trimmed, followed by Repeticoes times " X", in the lines a memo Largura
// characters wide shows, cut to Limite lines. When the observation itself needs more lines the
// operator is warned with the text that was cut.
QStringList LinhasObservacao(const QString& Memo, int Repeticoes, int Largura, int Limite);

} // namespace U_Impressao_Guia_Transito_MoskelNorte

} // namespace plant
