#pragma once
// A console reporter that keeps each benchmark's time (the median when repeated) and prints, after
// the run, the ratio of every engine benchmark to its reference, times in each benchmark's own
// unit. Pairs are named BM_<case>_Engine and BM_<case>_<reference>.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct sBenchPair {
    std::string mCase;       // BM_<case>_Engine
    std::string mReference;  // BM_<case>_<reference>
    std::string mNote;       // what the reference is
};

class cRatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit cRatioReporter(std::vector<sBenchPair> pairs) : mPairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                mNanos[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        std::printf("\n%-22s %14s %14s %10s  %s\n", "case", "engine", "reference", "ratio", "reference");
        for (const sBenchPair& p : mPairs)
        {
            const double e = Get("BM_" + p.mCase + "_Engine");
            const double r = Get("BM_" + p.mCase + "_" + p.mReference);
            std::printf("%-22s %14.2f %14.2f %10.3f  %s\n", p.mCase.c_str(), e, r, r > 0 ? e / r : 0.0,
                        p.mNote.c_str());
        }
    }

private:
    double Get(const std::string& name) const
    {
        const auto it = mNanos.find(name);
        return it == mNanos.end() ? 0.0 : it->second;
    }

    std::vector<sBenchPair> mPairs;
    std::map<std::string, double> mNanos;
};
