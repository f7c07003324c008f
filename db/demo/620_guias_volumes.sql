-- Demo data of the guides that count packages: every item of the demo invoices one package per
-- box, in cardboard boxes.
UPDATE VORKA_VEN.ITEM_SAIDA_PRODUTO SET NUMERO_VOLUMES = QUANTIDADE;
UPDATE VORKA_VEN.PRODUTO SET EMBALAGEM = 'CX PAPELAO';
