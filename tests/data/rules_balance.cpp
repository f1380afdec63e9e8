// The balance keys the code reads: each must be in data/balance.ini and keep its bound.

#include "data_check.h"
#include "data_tables.h"

#include <cstdlib>
#include <string>

DATA_RULE("balance: the keys the code reads keep their bounds") {
    const sIniFile* balance = dc.Ini("data/balance.ini");
    if (!balance)
        return dc.Problem("data/balance.ini", "missing file");
    for (const sBalanceKey& k : kBalanceKeys) {
        const std::string* v = balance->Get(k.mSection, k.mKey);
        const std::string where = "[" + k.mSection + "] " + k.mKey;
        if (!v || v->empty())
            dc.Problem("data/balance.ini", where + " missing");
        else if (std::atoi(v->c_str()) < k.mMin)
            dc.Problem("data/balance.ini", where + " below " + std::to_string(k.mMin));
    }
}
