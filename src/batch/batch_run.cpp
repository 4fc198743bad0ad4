#include "batch/batch_run.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "batch/ordered_runner.h"
#include "batch/progress_bar.h"
#include "batch/risk_text.h"
#include "batch/solve_text.h"
#include "batch/summary_table.h"
#include "batch/terminal_text.h"
#include "exports/chart_library.h"
#include "exports/csv_rows.h"
#include "exports/html_pages.h"
#include "exports/json_line.h"
#include "files/replacing_file.h"
#include "model/run_time_error.h"

namespace quorvex::batch {
namespace {

namespace fs = std::filesystem;

// More projects than this get a progress bar on a terminal.
constexpr std::size_t fewProjects = 3;

// What a project leaves for the consumer: its texts, already made on its own thread.
struct Rendered {
    ProjectStatus status = ProjectStatus::ok;
    bool writeFailed = false;
    std::string out;  // its summary row or JSON line
    std::string err;  // its error messages
    std::string projectRow;
    std::string periodRows;
    std::string labelRows;
    std::string trialRows;
    std::optional<exports::IndexEntry> index;
};

std::string stemOf(const std::string& file)
{
    const std::string stem = fs::path(file).stem().string();
    return stem.empty() ? "project" : stem;
}

// Report files and pages are named after the project file. A name that an earlier file
// of the batch has taken, or the index's ("index"), gets the first of "-2", "-3" and so
// on that is neither taken nor another file's own name: no two projects share a name,
// and the names depend only on the files given and their order (not on -j or the run).
std::vector<ProjectTask> tasksOf(const std::vector<std::string>& files)
{
    std::set<std::string> ownNames;
    for (const std::string& file : files) ownNames.insert(stemOf(file));
    std::set<std::string> taken = {"index"};
    std::vector<ProjectTask> tasks;
    for (const std::string& file : files) {
        std::string stem = stemOf(file);
        const auto isFree = [&](const std::string& name) { return !taken.contains(name) && !ownNames.contains(name); };
        if (taken.contains(stem)) {
            int copy = 2;
            while (!isFree(stemOf(file) + "-" + std::to_string(copy))) ++copy;
            stem += "-" + std::to_string(copy);
        }
        taken.insert(stem);
        tasks.push_back({file, stem});
    }
    return tasks;
}

std::string writeErrorText(const fs::path& target, const model::RunTimeError& error)
{
    return target.string() + ": " + errorText(error.number(), error.what());
}

void writePage(const fs::path& target, const std::string& page, std::vector<std::string>& errors)
{
    try {
        files::ReplacingFile(target, files::hostFileSystem()).commit(page);
    } catch (const model::RunTimeError& error) {
        errors.push_back(writeErrorText(target, error));
    }
}

// A CSV file of the run, written as it goes (it can grow too large to hold in memory)
// and put in place of the old one only when the run ends; after a failed write it is
// dropped and the old file stays.
class CsvFile {
public:
    CsvFile(fs::path target, const std::string& header)
        : target_(std::move(target)), file_(std::in_place, target_, files::hostFileSystem())
    {
        file_->write(header);
    }
    // The error message of the first failure, or nothing.
    std::optional<std::string> write(const std::string& rows)
    {
        return attempt([&] { file_->write(rows); });
    }
    std::optional<std::string> commit()
    {
        return attempt([&] { file_->commit(); });
    }

private:
    template <typename Step>
    std::optional<std::string> attempt(Step step)
    {
        if (!file_) return std::nullopt;
        try {
            step();
            return std::nullopt;
        } catch (const model::RunTimeError& error) {
            file_.reset();
            return writeErrorText(target_, error);
        }
    }

    fs::path target_;
    std::optional<files::ReplacingFile> file_;
};

class Batch {
public:
    Batch(BatchOptions options, StandardStreams streams) : options_(std::move(options)), streams_(streams) {}
    int run(const std::atomic<bool>* stop);

private:
    void openOutputs();
    std::size_t runRiskAnalyses(const std::vector<ProjectTask>& tasks, const std::atomic<bool>* stop);
    std::size_t runProjects(const std::vector<ProjectTask>& tasks, const std::atomic<bool>* stop);
    Rendered render(ProjectOutcome outcome) const;
    void consume(Rendered& rendered);
    void closeOutputs();
    int exitStatus(bool stopped) const;

    BatchOptions options_;
    StandardStreams streams_;
    std::size_t fileWidth_ = 4;
    void noteCsvError(const std::optional<std::string>& error);

    std::optional<CsvFile> projects_;
    std::optional<CsvFile> periods_;
    std::optional<CsvFile> labels_;
    std::optional<CsvFile> trials_;
    std::vector<exports::IndexEntry> index_;
    bool anyWithoutARate_ = false;  // a project that could not compute or has no rate of return
    bool anyFileError_ = false;
};

void Batch::openOutputs()
{
    for (const std::optional<std::string>* folder :
         {&options_.outDirectory, &options_.csvDirectory, &options_.htmlDirectory}) {
        if (!*folder) continue;
        std::error_code error;
        fs::create_directories(**folder, error);
        if (error) throw std::runtime_error("cannot make the folder " + **folder + ": " + error.message());
    }
    if (options_.csvDirectory) {
        try {
            projects_.emplace(fs::path(*options_.csvDirectory) / "projects.csv", exports::projectsHeader());
            periods_.emplace(fs::path(*options_.csvDirectory) / "periods.csv", exports::periodsHeader());
            labels_.emplace(fs::path(*options_.csvDirectory) / "labels.csv", exports::labelsHeader());
            if (options_.risk)
                trials_.emplace(fs::path(*options_.csvDirectory) / "trials.csv", exports::trialsHeader());
        } catch (const model::RunTimeError& error) {
            throw std::runtime_error(errorText(error.number(), error.what()));
        }
    }
    for (const std::string& file : options_.files) fileWidth_ = std::max(fileWidth_, terminalText(file).size());
    if (!options_.json) streams_.out << summaryHeader(fileWidth_);
}

Rendered Batch::render(ProjectOutcome outcome) const
{
    Rendered rendered;
    if (options_.htmlDirectory) {
        exports::IndexEntry entry = exports::indexEntryOf(outcome);
        writePage(fs::path(*options_.htmlDirectory) / entry.page, exports::projectPage(outcome), outcome.writeErrors);
        rendered.index = std::move(entry);
    }
    rendered.status = outcome.status;
    rendered.writeFailed = !outcome.writeErrors.empty();
    if (options_.json) {
        rendered.out = exports::jsonLine(outcome);
        rendered.out += '\n';
    } else {
        rendered.out = summaryRow(outcome, fileWidth_);
        if (outcome.solve) rendered.out += solveText(*outcome.solve);
        if (outcome.risk) rendered.out += riskText(*outcome.risk);
    }
    if (outcome.status == ProjectStatus::fileError)
        rendered.err += "quorvex-batch: " + terminalText(outcome.task.file + ": " + outcome.statusText) + "\n";
    for (const std::string& error : outcome.writeErrors) rendered.err += "quorvex-batch: " + terminalText(error) + "\n";
    if (projects_) rendered.projectRow = exports::projectRow(outcome);
    if (periods_) rendered.periodRows = exports::periodRows(outcome);
    if (labels_) rendered.labelRows = exports::labelRows(outcome);
    if (trials_) rendered.trialRows = exports::trialRows(outcome);
    return rendered;
}

void Batch::consume(Rendered& rendered)
{
    streams_.out << rendered.out;
    // Standard error is tied to standard output: even an empty write to it would flush
    // the output, one write a project.
    if (!rendered.err.empty()) streams_.err << rendered.err;
    if (projects_) noteCsvError(projects_->write(rendered.projectRow));
    if (periods_) noteCsvError(periods_->write(rendered.periodRows));
    if (labels_) noteCsvError(labels_->write(rendered.labelRows));
    if (trials_) noteCsvError(trials_->write(rendered.trialRows));
    if (rendered.index) index_.push_back(std::move(*rendered.index));
    anyWithoutARate_ =
        anyWithoutARate_ || rendered.status == ProjectStatus::cantCompute || rendered.status == ProjectStatus::noRate;
    anyFileError_ = anyFileError_ || rendered.status == ProjectStatus::fileError || rendered.writeFailed;
}

void Batch::closeOutputs()
{
    streams_.out.flush();
    for (std::optional<CsvFile>* file : {&projects_, &periods_, &labels_, &trials_})
        if (*file) noteCsvError((*file)->commit());
    if (options_.htmlDirectory) {
        std::vector<std::string> errors;
        const fs::path folder(*options_.htmlDirectory);
        writePage(folder / "index.html", exports::indexPage(index_), errors);
        // The charting library the pages load from their folder, once a run.
        for (const exports::LibraryFile& file : exports::chartLibraryFiles())
            writePage(folder / file.name, std::string(file.contents), errors);
        for (const std::string& error : errors) streams_.err << "quorvex-batch: " << terminalText(error) << "\n";
        anyFileError_ = anyFileError_ || !errors.empty();
    }
}

void Batch::noteCsvError(const std::optional<std::string>& error)
{
    if (!error) return;
    streams_.err << "quorvex-batch: " << terminalText(*error) << "\n";
    anyFileError_ = true;
}

int Batch::exitStatus(bool stopped) const
{
    if (stopped) return 130;
    if (anyFileError_) return 2;
    return anyWithoutARate_ ? 1 : 0;
}

// A risk analysis spends the threads on its trials, one project after another; the bar
// shows the trials of the project under way and, with more than one, which project it is.
std::size_t Batch::runRiskAnalyses(const std::vector<ProjectTask>& tasks, const std::atomic<bool>* stop)
{
    ProgressBar bar(streams_.err, "trials", streams_.errIsTerminal);
    const analysis::ProgressReport trialProgress = [&](std::size_t trials, std::size_t count) {
        bar.update(trials, count);
    };
    std::size_t done = 0;
    for (; done < tasks.size() && !(stop && stop->load()); ++done) {
        if (tasks.size() > 1)
            bar.setContext("project " + std::to_string(done + 1) + "/" + std::to_string(tasks.size()));
        Rendered rendered = render(runProject(tasks[done], options_, trialProgress, stop));
        bar.finish();
        consume(rendered);
    }
    return done;
}

// The projects on the threads of -j, consumed in the order of the arguments.
std::size_t Batch::runProjects(const std::vector<ProjectTask>& tasks, const std::atomic<bool>* stop)
{
    ProgressBar bar(streams_.err, "projects", streams_.errIsTerminal && tasks.size() > fewProjects);
    const std::size_t done = runInOrder<Rendered>(
        tasks.size(), options_.jobs, [&](std::size_t i) { return render(runProject(tasks[i], options_)); },
        [&](std::size_t i, Rendered& rendered) {
            // The bar's line is cleared for what is written on the same terminal.
            if (streams_.outIsTerminal || !rendered.err.empty()) bar.finish();
            consume(rendered);
            bar.update(i + 1, tasks.size());
        },
        stop);
    bar.finish();
    return done;
}

int Batch::run(const std::atomic<bool>* stop)
{
    try {
        openOutputs();
    } catch (const std::runtime_error& error) {
        streams_.err << "quorvex-batch: " << terminalText(error.what()) << "\n";
        return 2;
    }
    const std::vector<ProjectTask> tasks = tasksOf(options_.files);
    const std::size_t done = options_.risk ? runRiskAnalyses(tasks, stop) : runProjects(tasks, stop);
    const bool stopped = (stop && stop->load()) || done < tasks.size();
    closeOutputs();
    // Standard output that refused a write (a full disk, a closed pipe) loses the results.
    if (!streams_.out.flush()) {
        streams_.err << "quorvex-batch: cannot write the standard output: the results are incomplete\n";
        anyFileError_ = true;
    }
    if (stopped) streams_.err << "quorvex-batch: stopped after " << done << " of " << tasks.size() << " projects\n";
    return exitStatus(stopped);
}

}  // namespace

int runBatch(const std::vector<std::string>& arguments, StandardStreams streams, const std::atomic<bool>* stop)
{
    ParsedCommandLine parsed = parseCommandLine(arguments, streams.out, streams.err);
    if (!parsed.options) return parsed.exitStatus;
    return Batch(std::move(*parsed.options), streams).run(stop);
}

}  // namespace quorvex::batch
