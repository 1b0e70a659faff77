/* Start-up and idle figures of the game's window, measured from outside under a display (Xvfb will do).
 *
 *   cc -O2 -o build/startmap tools/measure/startmap.c -lX11
 *   build/startmap [-n RUNS] [-i SECONDS] [-s SCALES [-b BARE]] PROGRAM [ARGS...]
 *
 * Each run starts PROGRAM in a fresh temporary folder, which is also its XDG_DATA_HOME (with SDL's silent
 * audio driver unless SDL_AUDIODRIVER is set), and waits for the MapNotify of its window on the root
 * window, which it sees at once rather than by polling. It prints the wall time from the start to the map,
 * the CPU time the program had used by then (the kernel's nanosecond count in /proc/PID/schedstat, summed
 * over its threads), and half a second later its peak resident memory so far (VmHWM); the window is mapped
 * once its first picture is drawn. With -i, the first run then waits two seconds at the title and counts, over SECONDS, the
 * CPU time and the wake-ups: the context switches of all its threads (/proc/PID/task/TID/status), each the
 * end of one sleep. Medians of the runs come last. The program is ended with SIGTERM.
 *
 * With -s, a comma-separated list of window scales (-s 1,2,3), each run starts the game once at each scale
 * (ARGS --scale N), and with -b also the bare window (bare_window.c) at the size of that scale, plain and
 * --as-game, the three one after the other in an order that turns from run to run, so that the machine's
 * load falls on all alike. The medians then come with the game's CPU time over each bare window's: the
 * median of the runs' ratios, each of one run's starts side by side.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

/* CPU seconds and context switches of every thread of the process. */
static void threadTotals(pid_t pid, double* cpu, long* switches) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    *cpu = 0;
    *switches = 0;
    DIR* dir = opendir(path);
    if (!dir) return;
    struct dirent* e;
    while ((e = readdir(dir))) {
        if (e->d_name[0] == '.') continue;
        char file[512], line[256];
        snprintf(file, sizeof file, "%s/%s/schedstat", path, e->d_name);
        FILE* f = fopen(file, "r");
        if (f) {
            unsigned long long ns = 0;
            if (fscanf(f, "%llu", &ns) == 1) *cpu += ns / 1e9;
            fclose(f);
        }
        snprintf(file, sizeof file, "%s/%s/status", path, e->d_name);
        f = fopen(file, "r");
        if (!f) continue;
        while (fgets(line, sizeof line, f)) {
            long n;
            if (sscanf(line, "voluntary_ctxt_switches: %ld", &n) == 1 ||
                sscanf(line, "nonvoluntary_ctxt_switches: %ld", &n) == 1)
                *switches += n;
        }
        fclose(f);
    }
    closedir(dir);
}

/* The peak resident memory of the process so far, in MB. */
static double peakMegabytes(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    long kb = 0;
    if (!f) return 0;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    fclose(f);
    return kb / 1024.0;
}

static int compare(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median(const double* values, int n) {
    double* v = malloc((size_t)n * sizeof *v);
    memcpy(v, values, (size_t)n * sizeof *v);
    qsort(v, (size_t)n, sizeof *v, compare);
    const double m = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    free(v);
    return m;
}

/* One program with its arguments and what its runs measured. */
struct Command {
    char label[64];
    char** argv;
    double *wall, *cpu, *peak;
};

static void prepare(struct Command* c, const char* label, char** argv, int runs) {
    snprintf(c->label, sizeof c->label, "%s", label);
    c->argv = argv;
    c->wall = calloc((size_t)runs, sizeof *c->wall);
    c->cpu = calloc((size_t)runs, sizeof *c->cpu);
    c->peak = calloc((size_t)runs, sizeof *c->peak);
}

/* Starts the command, waits for its window's map and notes the figures of run r; with idle > 0 also
 * measures the title's idle cost. Returns 0 when all went well. */
static int measure(Display* d, struct Command* c, int r, double idle) {
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, True); /* drops what came before */
    char folder[] = "/tmp/startmap.XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const double t0 = now();
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder) != 0) _exit(127);
        setenv("XDG_DATA_HOME", folder, 1);
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        execv(c->argv[0], c->argv);
        _exit(127);
    }
    XEvent e;
    do XNextEvent(d, &e);
    while (e.type != MapNotify);
    c->wall[r] = (now() - t0) * 1000;
    long switches;
    threadTotals(pid, &c->cpu[r], &switches);
    c->cpu[r] *= 1000;
    /* The window's pixels are written once it is shown, and the game's sound output starts then: the peak
     * is read half a second later. */
    usleep(500000);
    c->peak[r] = peakMegabytes(pid);
    printf("run %2d, %-26s mapped after %6.1f ms, %6.1f ms of CPU, peak %5.1f MB\n", r + 1, c->label,
           c->wall[r], c->cpu[r], c->peak[r]);
    if (idle > 0) {
        usleep(1500000);
        double cpu0, cpu1;
        long sw0, sw1;
        threadTotals(pid, &cpu0, &sw0);
        const double w0 = now();
        usleep((useconds_t)(idle * 1e6));
        threadTotals(pid, &cpu1, &sw1);
        const double w = now() - w0;
        printf("idle at the title over %.0f s: %.3f %% of one core, %.1f wake-ups a second, peak %.1f MB\n", w,
               (cpu1 - cpu0) / w * 100, (sw1 - sw0) / w, peakMegabytes(pid));
    }
    fflush(stdout);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    char cmd[64];
    snprintf(cmd, sizeof cmd, "rm -rf %s", folder);
    return system(cmd) != 0;
}

static void summary(const struct Command* c, int runs) {
    printf("%-26s %d runs: start to map median %6.1f ms, CPU to map median %6.1f ms, peak %5.1f MB\n",
           c->label, runs, median(c->wall, runs), median(c->cpu, runs), median(c->peak, runs));
}

static char* absolute(const char* path) {
    static char buffers[2][4096];
    static int next = 0;
    char* out = buffers[next++ % 2];
    if (!realpath(path, out)) {
        perror(path);
        exit(2);
    }
    return out;
}

int main(int argc, char** argv) {
    int runs = 15, opt;
    double idle = 0;
    const char *scales = NULL, *bare = NULL;
    while ((opt = getopt(argc, argv, "+n:i:s:b:")) != -1) {
        if (opt == 'n')
            runs = atoi(optarg);
        else if (opt == 'i')
            idle = atof(optarg);
        else if (opt == 's')
            scales = optarg;
        else if (opt == 'b')
            bare = optarg;
        else
            return 2;
    }
    if (optind >= argc || runs < 1 || (bare && !scales)) {
        fprintf(stderr, "usage: %s [-n RUNS] [-i SECONDS] [-s SCALES [-b BARE]] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "no display\n");
        return 1;
    }
    setenv("SDL_AUDIODRIVER", getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "dummy", 1);
    const int args = argc - optind;
    char* program = strdup(absolute(argv[optind]));
    char* bareProgram = bare ? strdup(absolute(bare)) : NULL;

    if (!scales) {
        struct Command game;
        argv[optind] = program;
        prepare(&game, "", argv + optind, runs);
        for (int r = 0; r < runs; ++r)
            if (measure(d, &game, r, r == 0 ? idle : 0)) return 1;
        summary(&game, runs);
        XCloseDisplay(d);
        return 0;
    }

    /* The game and the two bare windows at each scale: commands k, k + 1 and k + 2. */
    struct Command commands[24];
    int count = 0;
    const int step = bareProgram ? 3 : 1;
    for (const char* p = scales; *p && count + step <= 24;) {
        const int n = atoi(p);
        if (n < 1) return 2;
        char** gameArgv = calloc((size_t)args + 3, sizeof *gameArgv);
        gameArgv[0] = program;
        for (int k = 1; k < args; ++k) gameArgv[k] = argv[optind + k];
        gameArgv[args] = "--scale";
        gameArgv[args + 1] = malloc(16);
        snprintf(gameArgv[args + 1], 16, "%d", n);
        char label[64];
        snprintf(label, sizeof label, "the game at %dx", n);
        prepare(&commands[count++], label, gameArgv, runs);
        for (int asGame = 0; bareProgram && asGame < 2; ++asGame) {
            char** bareArgv = calloc(5, sizeof *bareArgv);
            int a = 0;
            bareArgv[a++] = bareProgram;
            if (asGame) bareArgv[a++] = "--as-game";
            bareArgv[a] = malloc(16);
            bareArgv[a + 1] = malloc(16);
            snprintf(bareArgv[a], 16, "%d", 665 * n);
            snprintf(bareArgv[a + 1], 16, "%d", 502 * n);
            snprintf(label, sizeof label, "bare %dx%d%s", 665 * n, 502 * n, asGame ? " as-game" : "");
            prepare(&commands[count++], label, bareArgv, runs);
        }
        p = strchr(p, ',');
        if (!p) break;
        ++p;
    }
    for (int r = 0; r < runs; ++r)
        for (int k = 0; k < count; k += step)
            for (int j = 0; j < step; ++j) {
                /* The game first in one run, second in the next, third in the one after. */
                const int which = k + (j + r) % step;
                if (measure(d, &commands[which], r, r == 0 && which == k ? idle : 0)) return 1;
            }
    printf("\n");
    for (int k = 0; k < count; ++k) summary(&commands[k], runs);
    if (bareProgram) {
        printf("\n");
        double* ratios = calloc((size_t)runs, sizeof *ratios);
        for (int k = 0; k < count; k += step)
            for (int b = 1; b < step; ++b) {
                for (int r = 0; r < runs; ++r) ratios[r] = commands[k].cpu[r] / commands[k + b].cpu[r];
                printf("%s: CPU to map %.2fx the %s (median of the runs' ratios; medians' ratio %.2fx), peak "
                       "memory %.2fx\n",
                       commands[k].label, median(ratios, runs),
                       b == 1 ? "plain bare window's" : "bare window's as the game sets SDL up",
                       median(commands[k].cpu, runs) / median(commands[k + b].cpu, runs),
                       median(commands[k].peak, runs) / median(commands[k + b].peak, runs));
            }
        free(ratios);
    }
    XCloseDisplay(d);
    return 0;
}
